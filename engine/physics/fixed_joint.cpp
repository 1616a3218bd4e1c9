/*
 * Builds a weld from the shared anchor fields and two spring settings, which reach a live joint
 * only by rebuilding it.
 */
#include "engine/physics/fixed_joint.h"

#include "engine/physics/shared_fields.h"
#include "engine/physics/physics_impl.h"

namespace engine {

RB_COMPONENT(FixedJoint2D) {
    AnchoredJointFields(f);
    f.Field("frequency", &FixedJoint2D::frequency);
    f.Field("dampingRatio", &FixedJoint2D::dampingRatio, range::kNonNegative);
}

void FixedJoint2D::OnEnable() {
    hasReference_ = false;  // holds the placement the bodies have when it is switched on
    AnchoredJoint2D::OnEnable();
}

b2Joint* FixedJoint2D::CreateNative(const JointFrame& f) {
    b2WeldJointDef d;
    PinToConnected(d, f, referenceAngle_, hasReference_);
    // At frequency 0 the definition keeps its zero stiffness, which Box2D treats as rigid. The
    // bodies must already be in d, since their inertias enter the conversion.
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
