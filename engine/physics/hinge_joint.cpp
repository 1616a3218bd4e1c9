/*
 * Turns hinge settings kept in degrees into a Box2D revolute joint working in radians, and reads
 * angle and speed back in degrees. The limit and motor switches and the motor values go straight
 * to a live joint, while new limits go through a rebuild. Without a live joint the settings wait
 * in the fields for the next build.
 */
#include "engine/physics/hinge_joint.h"

#include <algorithm>

#include "engine/physics/shared_fields.h"
#include "engine/physics/physics_impl.h"

namespace engine {

RB_COMPONENT(HingeJoint2D) {
    AnchoredJointFields(f);
    f.Field("useLimits", &HingeJoint2D::useLimits);
    f.Field("lowerAngle", &HingeJoint2D::lowerAngle, range::kAngle);
    f.Field("upperAngle", &HingeJoint2D::upperAngle, range::kAngle);
    f.Field("useMotor", &HingeJoint2D::useMotor);
    f.Field("motorSpeed", &HingeJoint2D::motorSpeed);
    f.Field("maxMotorTorque", &HingeJoint2D::maxMotorTorque, range::kNonNegative);
}

namespace {
b2RevoluteJoint* AsRevolute(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }
}  // namespace

b2Joint* HingeJoint2D::CreateNative(const JointFrame& f) {
    b2RevoluteJointDef d;
    PinToConnected(d, f, referenceAngle_, hasReference_);
    // Sorted because Box2D needs lower <= upper. Mirroring negates the range and so swaps its
    // ends: -30 to 90 becomes -90 to 30.
    float lo = std::min(lowerAngle, upperAngle), hi = std::max(lowerAngle, upperAngle);
    d.enableLimit = useLimits;
    d.lowerAngle = (f.mirrored ? -hi : lo) * kDeg2Rad;
    d.upperAngle = (f.mirrored ? -lo : hi) * kDeg2Rad;
    d.enableMotor = useMotor;
    d.motorSpeed = motorSpeed * kDeg2Rad;
    d.maxMotorTorque = maxMotorTorque;
    return f.world->CreateJoint(&d);
}

void HingeJoint2D::SetUseLimits(bool on) {
    useLimits = on;
    if (native()) AsRevolute(native())->EnableLimit(on);
}

void HingeJoint2D::SetLimits(float lower, float upper) {
    lowerAngle = lower;
    upperAngle = upper;
    Rebuild();  // the mirrored sense is worked out when building
}

void HingeJoint2D::SetUseMotor(bool on) {
    useMotor = on;
    if (native()) AsRevolute(native())->EnableMotor(on);
}

void HingeJoint2D::SetMotor(JointMotor2D m) {
    motorSpeed = m.motorSpeed;
    maxMotorTorque = m.maxMotorTorque;
    if (auto* r = AsRevolute(native())) {
        r->SetMotorSpeed(motorSpeed * kDeg2Rad);
        r->SetMaxMotorTorque(maxMotorTorque);
        // A sleeping body is not simulated, so it is woken for the motor to act on it.
        r->GetBodyB()->SetAwake(true);
    }
}

// Gives 0 while no joint is built, the same value as a hinge at its reference angle.
float HingeJoint2D::jointAngle() const {
    return native() ? AsRevolute(native())->GetJointAngle() * kRad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    return native() ? AsRevolute(native())->GetJointSpeed() * kRad2Deg : 0.0f;
}

}  // namespace engine
