/*
 * Watches for an enemy from the moment it is made, then blasts both sides once. The proximity
 * check looks only at the opposing side's layers, but the blast covers both masks. The charge's
 * own object is destroyed after the blast and effect.
 */
#include "game/weapons/explosives/bomb_attack.h"

#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "game/weapons/explosives/area_blast.h"

namespace game {

RB_COMPONENT(BombAttack) {
    f.Field("isLeft", &BombAttack::isLeft);
    f.Field("damage", &BombAttack::damage, engine::range::kNonNegative);
    f.Field("effect", &BombAttack::effect);
    f.Field("layerPoint", &BombAttack::layerPoint);
    f.Field("layerPoint_R", &BombAttack::layerPoint_R);
    f.Field("blastRadius", &BombAttack::blastRadius, engine::range::kNonNegative);
    f.Field("force", &BombAttack::force, engine::range::kNonNegative);
}

void BombAttack::Awake() {
    StartWatch([this] { CheckAndExplode(); });
}

bool BombAttack::IsEnemyNear_R() const { return AnyNear(transform().position().xy(), kProximity, layerPoint_R); }
bool BombAttack::IsEnemyNear_L() const { return AnyNear(transform().position().xy(), kProximity, layerPoint); }

void BombAttack::CheckAndExplode() {
    if (!(isLeft ? IsEnemyNear_R() : IsEnemyNear_L())) return;
    Fire([this] {
        // Both steps use this object's position, so they must run before Fire destroys it.
        AreaBlast();
        SpawnTopping(effect);
    });
}

int BombAttack::AreaBlast() {
    const float f = static_cast<float>(force);
    Blast blast{transform().position().xy(), blastRadius, layerPoint, f, static_cast<float>(kDamage), f};
    int n = game::AreaBlast(blast);
    // Only the mask changes for the second pass. A collider whose layer is in both masks is hit
    // and counted twice.
    blast.mask = layerPoint_R;
    return n + game::AreaBlast(blast);
}

}  // namespace game
