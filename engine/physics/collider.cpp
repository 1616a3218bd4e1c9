/*
 * Holds what the 2D colliders share at run time: enabling and disabling go to the physics system,
 * and setters take one of two routes. Shape, offset and trigger changes queue the collider, while
 * friction and bounciness are written straight to its live fixtures. Point tests and bounds read
 * those fixtures too.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/physics_guard.h"
#include "engine/physics/physics_impl.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Collider2D::Collider2D() : serial_(NextPhysicsSerial()) {}
Collider2D::~Collider2D() = default;

PhysicsSystem2D& Collider2D::physics() const { return PhysicsFor(system_, *this); }

void Collider2D::OnEnable() { physics().impl().Enable(*this); }
void Collider2D::OnDisable() { physics().impl().Disable(*this); }
void Collider2D::OnDestroy() {}

void Collider2D::ShapeChanged() {
    // While unregistered nothing is queued; the changed field is simply read at the next build.
    if (registered_) physics().impl().QueueCollider(*this);
}

void Collider2D::SetTrigger(bool on) {
    if (isTrigger == on) return;
    isTrigger = on;
    ShapeChanged();
}

void Collider2D::SetOffset(Vec2 o) {
    offset = o;
    ShapeChanged();
}

void Collider2D::SetFriction(float f) {
    friction = f;
    // In Box2D this leaves contacts that already exist with their old mixed friction.
    for (b2Fixture* fx : fixtures_) fx->SetFriction(f);
}

void Collider2D::SetBounciness(float b) {
    bounciness = b;
    for (b2Fixture* fx : fixtures_) fx->SetRestitution(b);
}

Rigidbody2D* Collider2D::FindRigidbody() const {
    // The search starts at the collider's own object and passes over inactive or disabled bodies,
    // so an enabled one higher up can be found.
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* rb = o->FindComponent<Rigidbody2D>([](Rigidbody2D& r) { return r.isActiveAndEnabled(); })) return rb;
    return nullptr;
}

int Collider2D::layer() const { return gameObject().layer(); }

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    if (!AcceptFinite(*this, "Collider2D.OverlapPoint", {worldPoint.x, worldPoint.y})) return false;
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint(ToB2(worldPoint))) return true;
    return false;
}

Bounds2D Collider2D::bounds() const {
    // Without fixtures the result is a zero-size box at the object's position.
    if (fixtures_.empty()) {
        Vec2 p = transform().position().xy();
        return {p, p};
    }
    b2AABB box;
    box.lowerBound.Set(0, 0);
    box.upperBound.Set(0, 0);
    bool first = true;
    for (b2Fixture* f : fixtures_) {
        const b2Shape* s = f->GetShape();
        for (int32 i = 0; i < s->GetChildCount(); ++i) {
            b2AABB a;
            s->ComputeAABB(&a, f->GetBody()->GetTransform(), i);
            // The first box replaces the zero one; combining with it would stretch a box spanning
            // 5 to 6 into 0 to 6.
            if (first) box = a, first = false;
            else box.Combine(a);
        }
    }
    return {FromB2(box.lowerBound), FromB2(box.upperBound)};
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    // Tests system_ directly, so while it is null the answer is false.
    return system_ && system_->impl().contacts.IsTouching(*this, other);
}

bool Collider2D::IsTouchingLayers(LayerMask mask) const {
    return system_ && system_->impl().contacts.IsTouchingLayers(*this, mask.value);
}

}  // namespace engine
