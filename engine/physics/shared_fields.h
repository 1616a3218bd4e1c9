/*
 * Registers the fields that colliders and anchored joints inherit, so a concrete type's
 * registration makes one call and then adds its own fields.
 */
#pragma once
// Designer fields every collider or joint type registers, declared once for all of them.
#include "engine/core/component_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

namespace engine {

// Turns a pointer to a base member into a pointer to the same member of T. It is needed because
// &Collider2D::offset has the type of a Collider2D member even when T is a derived class. T must
// derive from B, or be B.
template <class T, class F, class B>
F T::*As(F B::*member) {
    return static_cast<F T::*>(member);
}

template <class T>
void ColliderFields(ComponentFields<T>& f) {
    f.Field("offset", As<T>(&Collider2D::offset), range::kPosition);
    f.Field("isTrigger", As<T>(&Collider2D::isTrigger));
    f.Field("friction", As<T>(&Collider2D::friction), range::kNonNegative);
    f.Field("bounciness", As<T>(&Collider2D::bounciness), range::kProbability);
    f.Field("density", As<T>(&Collider2D::density), range::kNonNegative);
}

template <class T>
void AnchoredJointFields(ComponentFields<T>& f) {
    f.Field("connectedBody", As<T>(&Joint2D::connectedBody));
    f.Field("enableCollision", As<T>(&Joint2D::enableCollision));
    f.Field("anchor", As<T>(&AnchoredJoint2D::anchor), range::kPosition);
    f.Field("connectedAnchor", As<T>(&AnchoredJoint2D::connectedAnchor), range::kPosition);
    f.Field("autoConfigureConnectedAnchor", As<T>(&AnchoredJoint2D::autoConfigureConnectedAnchor));
}

}  // namespace engine
