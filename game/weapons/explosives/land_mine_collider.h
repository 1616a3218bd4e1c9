#pragma once
// The land mine. The first body part of either side that touches it takes the mine's damage,
// its fighter's middle torso is thrown along the mine's own up, every body of the mask within
// the radius is pushed away (and not hurt), the blast shows for 1 s and the mine goes. Armed
// from the moment it exists.
#include "engine/core/field_codec.h"
#include "engine/physics/layer_mask.h"
#include "game/weapons/explosives/charge.h"

namespace game {

class LandMineCollider : public Charge {
public:
    static constexpr float kLaunch = 20000;

    // Template values.
    int damage = 10;
    int force = 0;
    bool isLeft = false;  // carried by the templates; the mine hits either side alike
    engine::TemplateRef effect;
    engine::LayerMask layerPoint = 0;
    float blastRadius = 0;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    int AreaBlast();
};

}  // namespace game
