/*
 * Connects a component's settings to a Box2D body that may not exist yet. Setters for settings
 * store the value and, when body_ is set, pass it on at once; getters for motion read the live
 * body first and otherwise fall back to stored values or the transform. Velocities, forces and
 * impulses given before the body exists wait in the component. Rotation and angular velocity are
 * degrees here and radians in Box2D.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_guard.h"
#include "engine/physics/physics_impl.h"

namespace engine {

RB_COMPONENT(Rigidbody2D) {
    f.Field("bodyType", &Rigidbody2D::bodyType);
    f.Field("mass", &Rigidbody2D::mass, range::kPositive);
    f.Field("gravityScale", &Rigidbody2D::gravityScale, range::Between(-100, 100));
    f.Field("linearDrag", &Rigidbody2D::linearDrag, range::kNonNegative);
    f.Field("angularDrag", &Rigidbody2D::angularDrag, range::kNonNegative);
    f.Field("constraints", &Rigidbody2D::constraints);
    f.Field("simulated", &Rigidbody2D::simulated);
    f.Field("continuous", &Rigidbody2D::continuous);
    f.Field("canSleep", &Rigidbody2D::canSleep);
}

namespace {
// Box2D takes no negative damping.
bool AcceptDrag(const Rigidbody2D& rb, const char* call, float drag) {
    if (!AcceptFinite(rb, call, {drag})) return false;
    if (drag >= 0) return true;
    LogRefusal(rb, call, "a drag must be 0 or more");
    return false;
}
}  // namespace

Rigidbody2D::Rigidbody2D() : serial_(NextPhysicsSerial()) {}
Rigidbody2D::~Rigidbody2D() = default;

PhysicsSystem2D& Rigidbody2D::physics() const { return PhysicsFor(system_, *this); }

void Rigidbody2D::OnEnable() { physics().impl().Enable(*this); }
void Rigidbody2D::OnDisable() { physics().impl().Disable(*this); }
void Rigidbody2D::OnDestroy() {}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    // Setting the same type again does nothing, so a body that is already kinematic keeps its
    // velocity.
    if (type == bodyType) return;
    bodyType = type;
    if (type == RigidbodyType2D::Kinematic) {
        // A body made kinematic stays where it is rather than drifting on.
        velocity_ = {};
        angularVelocity_ = 0;
    }
    if (!body_) return;
    switch (type) {
        case RigidbodyType2D::Dynamic: body_->SetType(b2_dynamicBody); break;
        case RigidbodyType2D::Kinematic: body_->SetType(b2_kinematicBody); break;
        case RigidbodyType2D::Static: body_->SetType(b2_staticBody); break;
    }
    if (type == RigidbodyType2D::Kinematic) {
        body_->SetLinearVelocity({0, 0});
        body_->SetAngularVelocity(0);
    }
    // SetType makes Box2D recompute the mass from the fixtures, so the configured mass has to be
    // applied again afterwards.
    auto& impl = physics().impl();
    impl.ApplyMass(*this);
    impl.UpdateLock(*this);
}

void Rigidbody2D::SetMass(float kg) {
    if (!AcceptFinite(*this, "Rigidbody2D.SetMass", {kg})) return;
    if (!(kg > 0)) return LogRefusal(*this, "Rigidbody2D.SetMass", "a mass must be above 0");
    mass = kg;
    if (body_) physics().impl().ApplyMass(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!AcceptFinite(*this, "Rigidbody2D.SetGravityScale", {scale})) return;
    gravityScale = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // Box2D does not apply gravity to a sleeping body, so without this a resting body would
        // ignore its new scale until something else woke it.
        body_->SetAwake(true);
    }
}

void Rigidbody2D::SetLinearDrag(float drag) {
    if (!AcceptDrag(*this, "Rigidbody2D.SetLinearDrag", drag)) return;
    linearDrag = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (!AcceptDrag(*this, "Rigidbody2D.SetAngularDrag", drag)) return;
    angularDrag = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
    constraints = c;
    if (!body_) return;
    body_->SetFixedRotation(Has(c, RigidbodyConstraints2D::FreezeRotation));
    auto& impl = physics().impl();
    impl.ApplyMass(*this);  // changing the fixed rotation resets the mass
    impl.UpdateLock(*this);
    body_->SetAwake(true);
}

void Rigidbody2D::SetSimulated(bool on) {
    simulated = on;
    if (body_) body_->SetEnabled(on);
}

void Rigidbody2D::SetContinuous(bool on) {
    continuous = on;
    if (body_) body_->SetBullet(on);
}

Vec2 Rigidbody2D::position() const {
    return body_ ? FromB2(body_->GetPosition()) : transform().position().xy();
}

// Box2D's angle is not wrapped: after two full turns it reads 720 degrees, not 0. Without a body,
// the transform's angle is unwrapped against angle_ in radians and converted last.
float Rigidbody2D::rotation() const {
    if (body_) return body_->GetAngle() * kRad2Deg;
    return Unwrap(PoseOf(transform()).angle, angle_) * kRad2Deg;
}

Vec2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (!AcceptFinite(*this, "Rigidbody2D.SetVelocity", {v.x, v.y})) return;
    if (body_) body_->SetLinearVelocity(ToB2(v));
    else velocity_ = v;
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!AcceptFinite(*this, "Rigidbody2D.SetAngularVelocity", {degreesPerSecond})) return;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
    else angularVelocity_ = degreesPerSecond;
}

Vec2 Rigidbody2D::worldCenterOfMass() const { return body_ ? FromB2(body_->GetWorldCenter()) : position(); }
float Rigidbody2D::inertia() const { return body_ ? body_->GetInertia() : 0.0f; }

// With a body the result includes spin: at 1 radian per second, a point 2 units from the centre of
// mass gains 2 units per second. Without one, only the linear velocity counts.
Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
    return body_ ? FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : velocity_;
}

// Only records the target; the next fixed step applies it before stepping physics, so position()
// does not change right away. A second call before then replaces the first target.
void Rigidbody2D::MovePosition(Vec2 target) {
    if (!AcceptFinite(*this, "Rigidbody2D.MovePosition", {target.x, target.y})) return;
    hasMovePosition_ = true;
    movePosition_ = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!AcceptFinite(*this, "Rigidbody2D.MoveRotation", {degrees})) return;
    hasMoveRotation_ = true;
    moveRotation_ = degrees;
}

// A force acts over the step, an impulse at once: on a 2 kg body without drag, an impulse of 4
// adds 2 to the velocity, while a force of 4 over a 0.02 s step adds 0.04. The two are therefore
// summed apart until the body exists.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!AcceptFinite(*this, "Rigidbody2D.AddForce", {force.x, force.y})) return;
    if (body_) {
        if (mode == ForceMode2D::Force) body_->ApplyForceToCenter(ToB2(force), true);
        else body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        (mode == ForceMode2D::Force ? pendingForce_ : pendingImpulse_) += force;
    }
}

// Without a body, point forces are kept one by one, because the torque each gives depends on its
// distance from the centre of mass, which is not known yet.
void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!AcceptFinite(*this, "Rigidbody2D.AddForceAtPosition", {force.x, force.y, worldPoint.x, worldPoint.y}))
        return;
    if (body_) {
        if (mode == ForceMode2D::Force) body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
        else body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    } else {
        (mode == ForceMode2D::Force ? pendingPointForces_ : pendingPointImpulses_).push_back({force, worldPoint});
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!AcceptFinite(*this, "Rigidbody2D.AddTorque", {torque})) return;
    if (body_) {
        if (mode == ForceMode2D::Force) body_->ApplyTorque(torque, true);
        else body_->ApplyAngularImpulse(torque, true);
    } else {
        (mode == ForceMode2D::Force ? pendingTorque_ : pendingAngularImpulse_) += torque;
    }
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}
// Box2D clears a body's velocities and accumulated forces when it is put to sleep, so a later
// WakeUp does not bring the motion back.
void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

// Returns a copy of the list, so a caller can go on iterating while colliders attach or detach.
std::vector<Collider2D*> Rigidbody2D::attachedColliders() const { return colliders_; }

}  // namespace engine
