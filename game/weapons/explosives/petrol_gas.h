#pragma once
// The gas canister. It waits, whatever the battle, until a body on one of the two fighters'
// layers touches it; then it blasts every collider of its mask within its radius (pushed away,
// body parts dealt 800), shows its effect for 1 s and goes. Which side is hit is the mask's
// business alone.
#include "engine/core/field_codec.h"
#include "engine/physics/layer_mask.h"
#include "game/weapons/explosives/charge.h"

namespace game {

class PetrolGas : public Charge {
public:
    static constexpr int kDamage = 800;
    // The layers whose touch sets it off (both are layers the game requires at load).
    static constexpr const char* kTriggerLayers[2] = {"PlayerL", "PlayerR"};

    // Template values.
    engine::TemplateRef effect;
    engine::LayerMask layerPoint = 0;
    float blastRadius = 0;
    int force = 0;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    int AreaBlast();
};

}  // namespace game
