#pragma once
// A weld: the two bodies keep the relative placement they had when the joint was first built.
// A frequency above 0 makes it springy.
#include "engine/physics/joint.h"

namespace engine {

class FixedJoint2D : public AnchoredJoint2D {
public:
    float frequency = 0;  // Hz; 0 is rigid
    float dampingRatio = 0;

    void SetFrequency(float hz);
    void SetDampingRatio(float ratio);
    float referenceAngle() const { return referenceAngle_; }

    void OnEnable() override;

protected:
    b2Joint* CreateNative(const JointFrame& frame) override;

private:
    float referenceAngle_ = 0;
    bool hasReference_ = false;
};

}  // namespace engine
