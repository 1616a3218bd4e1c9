/*
 * Keeps each joint component in step with its Box2D joint. Enabling and disabling go through the
 * physics system, while setters store the new value and drop the native joint. TryBuild later
 * makes a new one from the fields, once the bodies it needs are in the simulation. Anchors that
 * configure themselves are worked out there too, when marked pending.
 */
#include "engine/physics/joint.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics_impl.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Joint2D::Joint2D() : serial_(NextPhysicsSerial()) {}
Joint2D::~Joint2D() = default;

PhysicsSystem2D& Joint2D::physics() const { return PhysicsFor(system_, *this); }

void Joint2D::OnEnable() { physics().impl().Enable(*this); }
void Joint2D::OnDisable() { physics().impl().Disable(*this); }
void Joint2D::OnDestroy() {}

// Only drops the native joint and raises the pending flag, so several setters in a row share one
// later build. An unregistered joint has nothing to drop.
void Joint2D::Rebuild() {
    if (!registered_) return;
    auto& impl = physics().impl();
    impl.DestroyNative(*this);
    impl.jointsPending = true;
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody.reset(body);
    // The connected anchor is in the connected object's space, so an automatic one has to be
    // worked out again for the new body.
    if (auto* anchored = dynamic_cast<AnchoredJoint2D*>(this))
        if (anchored->autoConfigureConnectedAnchor) anchored->anchorPending_ = true;
    Rebuild();
}

void Joint2D::SetEnableCollision(bool on) {
    enableCollision = on;
    Rebuild();
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

Vec2 Joint2D::reactionForce() const {
    if (!joint_ || !system_) return {};
    // Box2D wants the inverse time step: 0.02 s gives 50. A step of zero passes 0 instead of
    // dividing by it.
    float dt = world().clock().fixedDeltaTime;
    return FromB2(joint_->GetReactionForce(dt > 0 ? 1.0f / dt : 0.0f));
}

float Joint2D::reactionTorque() const {
    if (!joint_ || !system_) return 0;
    float dt = world().clock().fixedDeltaTime;
    return joint_->GetReactionTorque(dt > 0 ? 1.0f / dt : 0.0f);
}

void AnchoredJoint2D::OnEnable() {
    if (autoConfigureConnectedAnchor) anchorPending_ = true;
    Joint2D::OnEnable();
}

void AnchoredJoint2D::SetAnchor(Vec2 a) {
    anchor = a;
    if (autoConfigureConnectedAnchor) anchorPending_ = true;
    Rebuild();
}

void AnchoredJoint2D::SetConnectedAnchor(Vec2 a) {
    connectedAnchor = a;
    // Left on, the next SetAnchor or enabling would mark the anchor pending and overwrite the
    // value given here.
    autoConfigureConnectedAnchor = false;
    anchorPending_ = false;
    Rebuild();
}

void AnchoredJoint2D::SetAutoConfigureConnectedAnchor(bool on) {
    autoConfigureConnectedAnchor = on;
    anchorPending_ = on;
    Rebuild();
}

// --- building, on the system's side ---

void PhysicsSystem2D::Impl::DestroyNative(Joint2D& j) {
    if (!j.joint_) return;
    world.DestroyJoint(j.joint_);
    j.joint_ = nullptr;
    j.ownBody_ = j.otherBody_ = nullptr;
}

// Returns quietly where a body is merely not ready, and logs where the setup itself is wrong;
// warned_ keeps repeated attempts from logging again.
void PhysicsSystem2D::Impl::TryBuild(Joint2D& j) {
    if (j.joint_ || !j.isActiveAndEnabled()) return;
    Rigidbody2D* own = j.GetComponent<Rigidbody2D>();
    if (!own) {
        if (!j.warned_) LogError("joint on \"", j.name(), "\" needs a Rigidbody2D on its object");
        j.warned_ = true;
        return;
    }
    if (!own->isActiveAndEnabled() || !own->body_) return;
    // A raw pointer without a live target tells a destroyed body from one never given; only the
    // latter joins to the ground.
    Rigidbody2D* other = j.connectedBody.get();
    if (j.connectedBody.raw() && !other) return;  // its connected body was destroyed
    if (other == own) {
        if (!j.warned_) LogError("joint on \"", j.name(), "\" is connected to its own body");
        j.warned_ = true;
        return;
    }
    if (other && (!other->isActiveAndEnabled() || !other->body_)) return;

    JointFrame f;
    f.world = &world;
    f.own = own->body_;
    f.connected = other ? other->body_ : ground;
    f.ownShape = own->shape_;
    // A negative determinant means one axis is flipped; flipping both is just a half turn and does
    // not count.
    f.mirrored = own->shape_.det() < 0;
    f.ownAngle = own->body_->GetAngle();
    f.connectedAngle = other ? other->body_->GetAngle() : 0.0f;
    f.collideConnected = j.enableCollision;
    if (auto* a = dynamic_cast<AnchoredJoint2D*>(&j)) {
        // Own object at (5, 0), anchor (1, 0): the world point is (6, 0), which a connected object
        // at (4, 0), unrotated and unscaled, stores as (2, 0). Clearing the flag makes later
        // rebuilds keep that value.
        if (a->anchorPending_) {
            Vec2 world = j.transform().TransformPoint(a->anchor);
            a->connectedAnchor = other ? other->transform().InverseTransformPoint(world) : world;
            a->anchorPending_ = false;
        }
        // Box2D bodies have no scale, so it is worked into the anchors here; without a connected
        // body the anchor is already a world point.
        f.ownAnchor = ToB2(own->shape_.applyLinear(a->anchor));
        f.connectedAnchor = other ? ToB2(other->shape_.applyLinear(a->connectedAnchor)) : ToB2(a->connectedAnchor);
    }
    f.worldAnchor = f.own->GetWorldPoint(f.ownAnchor);
    b2Joint* native = j.CreateNative(f);
    if (!native) return;
    native->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
    j.joint_ = native;
    j.ownBody_ = own;
    j.otherBody_ = other;
    j.ownEpoch_ = own->shapeEpoch_;
    j.connectedEpoch_ = other ? other->shapeEpoch_ : 0;
}

}  // namespace engine
