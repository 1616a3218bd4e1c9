#pragma once
// A wheel: sits on the chassis; `connectedBody` is the wheel, held on a sprung line through the
// anchor (the suspension axis) and free to spin, optionally driven by a motor. Disabling the
// joint lets the wheel fall away.
#include "engine/physics/joint.h"

namespace engine {

class WheelJoint2D : public AnchoredJoint2D {
public:
    float suspensionAngle = 90;  // degrees, in the chassis' local space; 90 is straight up
    float suspensionFrequency = 2;  // Hz; 0 or less makes the suspension rigid
    float suspensionDampingRatio = 0.7f;
    bool useMotor = false;
    // Degrees per second; positive spins the wheel clockwise, rolling it toward +x.
    float motorSpeed = 0;
    float maxMotorTorque = 10000;

    void SetUseMotor(bool on);
    void SetMotor(JointMotor2D m);
    JointMotor2D motor() const { return {motorSpeed, maxMotorTorque}; }
    void SetSuspension(float frequency, float dampingRatio);

    float jointSpeed() const;        // the wheel's spin relative to the chassis, clockwise, degrees/s
    float jointTranslation() const;  // along the suspension axis

protected:
    b2Joint* CreateNative(const JointFrame& frame) override;
};

}  // namespace engine
