#pragma once
// The laser bomb vest worn on a torso. From its side's battle start it watches a circle around
// itself for any body of the enemy side (first 1 s after the start, then five times a second);
// on the first it finds, it sets off its explosion effect and its laser effect on the wearer's
// torso and goes. The vest itself hurts nobody: what the effects do is their templates' affair.
#include "engine/core/field_codec.h"
#include "engine/physics/layer_mask.h"
#include "game/weapons/explosives/charge.h"

namespace game {

class LaserBombVest : public Charge {
public:
    // Template values.
    bool isLeft = false;
    engine::TemplateRef effectLaser;
    engine::TemplateRef effectEx;
    engine::LayerMask layerPoint_L = 0, layerPoint_R = 0;
    float blastRadius = 0;

    void Awake() override;
    void Battle();
    void CheckAndExplode();
    bool IsEnemyNear_R() const;
    bool IsEnemyNear_L() const;
    // Upright at the parent, its child, gone 1 s later.
    engine::GameObject* SpawnEffect(const engine::TemplateRef& effect, engine::Transform& parent);
    // At the parent with the template's rotation, its child at scale 1, gone 1 s later.
    engine::GameObject* SpawnEffEx(const engine::TemplateRef& effect, engine::Transform& parent);
};

}  // namespace game
