#pragma once
// A bomb's charge. It needs no wearer and no battle: from 1 s after it is made it looks five
// times a second for an enemy within 3 units; at the first, it blasts every body part of both
// sides within its radius (left side first), each pushed away and dealt 1000, shows its effect
// for 1 s and goes.
#include "engine/core/field_codec.h"
#include "engine/physics/layer_mask.h"
#include "game/weapons/explosives/charge.h"

namespace game {

class BombAttack : public Charge {
public:
    static constexpr float kProximity = 3;
    static constexpr int kDamage = 1000;

    // Template values.
    bool isLeft = false;
    int damage = 0;  // kept with the template; the blast deals kDamage
    engine::TemplateRef effect;
    engine::LayerMask layerPoint = 0;    // the left side's parts
    engine::LayerMask layerPoint_R = 0;  // the right side's parts
    float blastRadius = 0;
    int force = 0;

    void Awake() override;
    void CheckAndExplode();
    bool IsEnemyNear_R() const;
    bool IsEnemyNear_L() const;
    // Both sides' blasts; the colliders handled.
    int AreaBlast();
};

}  // namespace game
