#include "engine/physics/fixed_joint.h"

#include "engine/physics/shared_fields.h"
#include "engine/physics/physics_impl.h"

namespace engine {

RB_COMPONENT(FixedJoint2D) {
    AnchoredJointFields(f);
    f.Field("frequency", &FixedJoint2D::frequency);
    f.Field("dampingRatio", &FixedJoint2D::dampingRatio);
}

void FixedJoint2D::OnEnable() {
    hasReference_ = false;  // holds the placement the bodies have when it is switched on
    AnchoredJoint2D::OnEnable();
}

b2Joint* FixedJoint2D::CreateNative(const JointFrame& f) {
    float sign = f.mirrored ? -1.0f : 1.0f;
    if (!hasReference_) {
        referenceAngle_ = sign * (f.ownAngle - f.connectedAngle) * kRad2Deg;
        hasReference_ = true;
    }
    b2WeldJointDef d;
    d.bodyA = f.connected;
    d.bodyB = f.own;
    d.localAnchorA = f.connectedAnchor;
    d.localAnchorB = f.ownAnchor;
    d.referenceAngle = sign * referenceAngle_ * kDeg2Rad;
    d.collideConnected = f.collideConnected;
    if (frequency > 0) b2AngularStiffness(d.stiffness, d.damping, frequency, dampingRatio, d.bodyA, d.bodyB);
    return f.world->CreateJoint(&d);
}

void FixedJoint2D::SetFrequency(float hz) {
    frequency = hz;
    Rebuild();
}

void FixedJoint2D::SetDampingRatio(float ratio) {
    dampingRatio = ratio;
    Rebuild();
}

}  // namespace engine
