#pragma once
// The directional mine. It watches a small circle around a front point `far` ahead of itself
// (mirrored for a right mine, never turned with the mine), from 1 s after its side's battle
// start and then five times a second. At the first enemy there it blasts the enemy parts around
// the same point, pushing them away from the mine itself, shows its blast and its side's second
// effect at its own position, and goes. Its animation runs only once it is armed.
#include "engine/core/field_codec.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/layer_mask.h"
#include "game/weapons/explosives/charge.h"

namespace engine {
class ClipPlayer;
}

namespace game {

class Claymore : public Charge {
public:
    static constexpr float kProximity = 3;
    static constexpr int kDamage = 1000;
    static constexpr float kSideEffectLife = 2;

    // Template values.
    engine::Ref<engine::ClipPlayer> anim;
    bool isLeft = false;
    engine::LayerMask layerPoint_L = 0, layerPoint_R = 0;
    float blastRadius = 0;
    int force = 0;
    engine::TemplateRef effect, effectL, effectR;
    engine::Vec3 far{};

    void Awake() override;
    void Battle();
    void CheckAndExplode();
    // The watched point: position + far for a left mine, position - far for a right one.
    engine::Vec2 FrontPoint() const;
    bool IsEnemyNear_R() const;
    bool IsEnemyNear_L() const;
    int AreaBlast();
    engine::GameObject* Spawn_EffectL();
    engine::GameObject* Spawn_EffectR();
};

}  // namespace game
