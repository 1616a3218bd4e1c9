#pragma once
// A hinge: the two bodies share the anchor point and turn freely about it, optionally within
// angle limits and driven by a motor. The joint angle is this body's angle relative to the
// connected body, counted from their relative angle when the joint was first built.
#include "engine/physics/joint.h"

namespace engine {

class HingeJoint2D : public AnchoredJoint2D {
public:
    bool useLimits = false;
    float lowerAngle = 0;  // degrees
    float upperAngle = 0;
    bool useMotor = false;
    float motorSpeed = 0;  // degrees per second, positive turns this body counter-clockwise
    float maxMotorTorque = 10000;

    void SetUseLimits(bool on);
    void SetLimits(float lower, float upper);
    void SetUseMotor(bool on);
    void SetMotor(JointMotor2D m);
    JointMotor2D motor() const { return {motorSpeed, maxMotorTorque}; }

    float jointAngle() const;  // degrees
    float jointSpeed() const;  // degrees per second
    float referenceAngle() const { return referenceAngle_; }

protected:
    b2Joint* CreateNative(const JointFrame& frame) override;

private:
    float referenceAngle_ = 0;
    bool hasReference_ = false;
};

}  // namespace engine
