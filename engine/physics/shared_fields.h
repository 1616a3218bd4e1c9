#pragma once
// Designer fields every collider or joint type registers, declared once for all of them.
#include "engine/core/component_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

namespace engine {

template <class T, class F, class B>
F T::*As(F B::*member) {
    return static_cast<F T::*>(member);
}

template <class T>
void ColliderFields(ComponentFields<T>& f) {
    f.Field("offset", As<T>(&Collider2D::offset));
    f.Field("isTrigger", As<T>(&Collider2D::isTrigger));
    f.Field("friction", As<T>(&Collider2D::friction));
    f.Field("bounciness", As<T>(&Collider2D::bounciness));
    f.Field("density", As<T>(&Collider2D::density));
}

template <class T>
void AnchoredJointFields(ComponentFields<T>& f) {
    f.Field("connectedBody", As<T>(&Joint2D::connectedBody));
    f.Field("enableCollision", As<T>(&Joint2D::enableCollision));
    f.Field("anchor", As<T>(&AnchoredJoint2D::anchor));
    f.Field("connectedAnchor", As<T>(&AnchoredJoint2D::connectedAnchor));
    f.Field("autoConfigureConnectedAnchor", As<T>(&AnchoredJoint2D::autoConfigureConnectedAnchor));
}

}  // namespace engine
