#pragma once
// The area blast a rocket's, shell's or grenade's blast effect carries: the moment the effect is
// made it blasts the circle around itself once (see AreaBlast). The shot that leaves the effect
// already hurt what it touched; this reaches everything else nearby.
#include "engine/core/component.h"
#include "engine/physics/layer_mask.h"

namespace game {

class BlastEffect : public engine::Component {
public:
    // Template values.
    float blastRadius = 0;
    engine::LayerMask layerPoint = 0;  // whose colliders it reaches
    int force = 0;                   // push factor, also the force of each hit
    int damage = 0;                    // damage of each hit on a body part

    void Awake() override;
    // Colliders the blast handled (for checks).
    int hits() const { return hits_; }

private:
    int hits_ = 0;
};

}  // namespace game
