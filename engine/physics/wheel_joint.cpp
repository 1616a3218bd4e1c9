/*
 * Builds the Box2D wheel joint from the component's fields and keeps a live joint in step when
 * they change. The motor setters store the value first and then patch the native joint if there is
 * one, so CreateNative picks up values set earlier. Suspension changes go through Rebuild instead.
 */
#include "engine/physics/wheel_joint.h"

#include <cmath>

#include "engine/physics/shared_fields.h"
#include "engine/physics/physics_impl.h"

namespace engine {

RB_COMPONENT(WheelJoint2D) {
    AnchoredJointFields(f);
    f.Field("suspensionAngle", &WheelJoint2D::suspensionAngle, range::kAngle);
    f.Field("suspensionFrequency", &WheelJoint2D::suspensionFrequency);
    f.Field("suspensionDampingRatio", &WheelJoint2D::suspensionDampingRatio, range::kNonNegative);
    f.Field("useMotor", &WheelJoint2D::useMotor);
    f.Field("motorSpeed", &WheelJoint2D::motorSpeed);
    f.Field("maxMotorTorque", &WheelJoint2D::maxMotorTorque, range::kNonNegative);
}

namespace {
b2WheelJoint* AsWheel(b2Joint* j) { return static_cast<b2WheelJoint*>(j); }
}  // namespace

// Box2D's wheel joint sits on the chassis (body A) and holds the wheel (body B); its motor
// speed is the wheel's spin relative to the chassis, counter-clockwise: ours is the opposite.
b2Joint* WheelJoint2D::CreateNative(const JointFrame& f) {
    // The angle is in the object's local space, so the axis passes through its scale and mirror:
    // 45 degrees under a scale of (2, 1) points along about (0.89, 0.45) once normalized.
    Vec2 axis = f.ownShape.applyLinear({std::cos(suspensionAngle * kDeg2Rad), std::sin(suspensionAngle * kDeg2Rad)});
    // A scale that flattens the axis to nothing leaves no direction to normalize, so straight up
    // is used.
    axis = axis.sqrLength() > 1e-12f ? axis.normalized() : Vec2{0, 1};
    b2WheelJointDef d;
    d.bodyA = f.own;
    d.bodyB = f.connected;
    d.localAnchorA = f.ownAnchor;
    d.localAnchorB = f.connectedAnchor;
    d.localAxisA = ToB2(axis);
    d.collideConnected = f.collideConnected;
    d.enableMotor = useMotor;
    // Clockwise degrees become counter-clockwise radians: 360 turns into about -6.28.
    d.motorSpeed = -motorSpeed * kDeg2Rad;
    d.maxMotorTorque = maxMotorTorque;
    if (suspensionFrequency > 0) {
        // Stiffness and damping are worked out from the masses of both bodies, so bodyA and bodyB
        // must be set before this call.
        b2LinearStiffness(d.stiffness, d.damping, suspensionFrequency, suspensionDampingRatio, d.bodyA, d.bodyB);
    } else {
        // Rigid: the wheel may not slide along the axis at all.
        d.enableLimit = true;
        // Equal limits leave no travel.
        d.lowerTranslation = d.upperTranslation = 0;
    }
    return f.world->CreateJoint(&d);
}

void WheelJoint2D::SetUseMotor(bool on) {
    useMotor = on;
    if (auto* w = AsWheel(native())) {
        w->EnableMotor(on);
        w->GetBodyB()->SetAwake(true);
    }
}

void WheelJoint2D::SetMotor(JointMotor2D m) {
    motorSpeed = m.motorSpeed;
    maxMotorTorque = m.maxMotorTorque;
    if (auto* w = AsWheel(native())) {
        w->SetMotorSpeed(-motorSpeed * kDeg2Rad);
        w->SetMaxMotorTorque(maxMotorTorque);
        // A sleeping body is not simulated, so the wheel is woken for the new speed to take
        // effect.
        w->GetBodyB()->SetAwake(true);
    }
}

void WheelJoint2D::SetSuspension(float frequency, float dampingRatio) {
    suspensionFrequency = frequency;
    suspensionDampingRatio = dampingRatio;
    Rebuild();
}

float WheelJoint2D::jointSpeed() const {
    return native() ? -AsWheel(native())->GetJointAngularSpeed() * kRad2Deg : 0.0f;
}

float WheelJoint2D::jointTranslation() const {
    return native() ? AsWheel(native())->GetJointTranslation() : 0.0f;
}

}  // namespace engine
