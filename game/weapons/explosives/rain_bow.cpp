/*
 * Runs from Awake through Battle to a repeated check, which hands the strike and its effect to
 * Fire once someone of the opposite side is near. The check and the strike pick the same mask and
 * centre but use different radii.
 */
#include "game/weapons/explosives/rain_bow.h"

#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "game/weapons/explosives/area_blast.h"

namespace game {

RB_COMPONENT(RainBow) {
    f.Field("isLeft", &RainBow::isLeft);
    f.Field("layerPoint_L", &RainBow::layerPoint_L);
    f.Field("layerPoint_R", &RainBow::layerPoint_R);
    f.Field("blastRadius", &RainBow::blastRadius, engine::range::kNonNegative);
    f.Field("effect", &RainBow::effect);
}

void RainBow::Awake() {
    WaitForBattle(isLeft, [this] { Battle(); });
}

void RainBow::Battle() {
    StartWatch([this] { CheckAndExplode(); });
}

bool RainBow::IsEnemyNear_R() const { return AnyNear(transform().position().xy(), kProximity, layerPoint_R); }
bool RainBow::IsEnemyNear_L() const { return AnyNear(transform().position().xy(), kProximity, layerPoint_L); }

void RainBow::CheckAndExplode() {
    // Detection reaches kProximity, the strike only blastRadius: with a blastRadius of 12, an
    // enemy 18 units away sets it off and is not struck.
    if (!(isLeft ? IsEnemyNear_R() : IsEnemyNear_L())) return;
    Fire([this] {
        AreaBlast();
        SpawnTopping(effect, kEffectLifetime);
    });
}

int RainBow::AreaBlast() {
    return game::AreaBlast({transform().position().xy(), blastRadius, isLeft ? layerPoint_R : layerPoint_L, 0,
                            static_cast<float>(kDamage), 0});
}

}  // namespace game
