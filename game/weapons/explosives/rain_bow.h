#pragma once
// The rainbow. Quiet until its side's battle begins; then, from 1 s on and five times a second,
// it watches 20 units around itself for the enemy side. At the first enemy it strikes every enemy
// body part within its own radius with 1000 and no push, shows its effect for 5 s and goes. Its
// own side is never touched.
#include "engine/core/field_codec.h"
#include "engine/physics/layer_mask.h"
#include "game/weapons/explosives/charge.h"

namespace game {

class RainBow : public Charge {
public:
    static constexpr float kProximity = 20;
    static constexpr int kDamage = 1000;
    static constexpr float kEffectLifetime = 5;

    // Template values.
    bool isLeft = false;
    engine::LayerMask layerPoint_L = 0, layerPoint_R = 0;
    float blastRadius = 0;
    engine::TemplateRef effect;

    void Awake() override;
    void Battle();
    void CheckAndExplode();
    bool IsEnemyNear_R() const;
    bool IsEnemyNear_L() const;
    int AreaBlast();
};

}  // namespace game
