/*
 * Takes the mine from idle to armed to blast: Awake keeps the animation off and leaves Battle for
 * the battle start, Battle starts the animation and the repeated check, and CheckAndExplode hands
 * the explosion to Fire. The check and the blast share FrontPoint and the mask of the side
 * opposite to isLeft, but not the radius: kProximity decides when the mine goes off, blastRadius
 * how far it reaches.
 */
#include "game/weapons/explosives/claymore.h"

#include "engine/anim/clip_player.h"
#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "game/weapons/explosives/area_blast.h"

namespace game {

RB_COMPONENT(Claymore) {
    f.Field("anim", &Claymore::anim);
    f.Field("isLeft", &Claymore::isLeft);
    f.Field("layerPoint_L", &Claymore::layerPoint_L);
    f.Field("layerPoint_R", &Claymore::layerPoint_R);
    f.Field("blastRadius", &Claymore::blastRadius, engine::range::kNonNegative);
    f.Field("force", &Claymore::force, engine::range::kNonNegative);
    f.Field("effect", &Claymore::effect);
    f.Field("effectL", &Claymore::effectL);
    f.Field("effectR", &Claymore::effectR);
    f.Field("far", &Claymore::far);
}

void Claymore::Awake() {
    if (anim) anim->SetEnabled(false);
    WaitForBattle(isLeft, [this] { Battle(); });
}

void Claymore::Battle() {
    if (anim) {
        anim->SetEnabled(true);
        anim->Play();
    }
    StartWatch([this] { CheckAndExplode(); });
}

// With far (4, 1) and the mine at (10, 0), a left mine gets (14, 1) and a right one (6, -1): the
// mirroring flips y as well as x.
engine::Vec2 Claymore::FrontPoint() const {
    const engine::Vec2 p = transform().position().xy();
    const engine::Vec2 off{far.x, far.y};
    return isLeft ? p + off : p - off;
}

bool Claymore::IsEnemyNear_R() const { return AnyNear(FrontPoint(), kProximity, layerPoint_R); }
bool Claymore::IsEnemyNear_L() const { return AnyNear(FrontPoint(), kProximity, layerPoint_L); }

void Claymore::CheckAndExplode() {
    if (!(isLeft ? IsEnemyNear_R() : IsEnemyNear_L())) return;
    Fire([this] {
        AreaBlast();
        SpawnTopping(effect);
        if (isLeft) Spawn_EffectL();
        else Spawn_EffectR();
    });
}

int Claymore::AreaBlast() {
    const float f = static_cast<float>(force);
    // The push starts from the mine, not from the blast centre, so a body between the two is
    // thrown onward instead of back.
    return game::AreaBlast({FrontPoint(), blastRadius, isLeft ? layerPoint_R : layerPoint_L, f,
                            static_cast<float>(kDamage), f},
                           transform().position().xy());
}

engine::GameObject* Claymore::Spawn_EffectL() { return SpawnTopping(effectL, kSideEffectLife); }
engine::GameObject* Claymore::Spawn_EffectR() { return SpawnTopping(effectR, kSideEffectLife); }

}  // namespace game
