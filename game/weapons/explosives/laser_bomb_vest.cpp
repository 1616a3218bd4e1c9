/*
 * Waits for its side's battle, watches around itself, and on a sighting spawns two effects through
 * Fire without any blast call of its own. On a wearer the effects become children of the torso,
 * the vest's parent, so they can outlast the vest; a vest without a parent uses SpawnTopping
 * instead. SpawnEffect and SpawnEffEx differ only in the rotation and scale they give the copy.
 */
#include "game/weapons/explosives/laser_bomb_vest.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace game {

RB_COMPONENT(LaserBombVest) {
    f.Field("isLeft", &LaserBombVest::isLeft);
    f.Field("effectLaser", &LaserBombVest::effectLaser);
    f.Field("effectEx", &LaserBombVest::effectEx);
    f.Field("layerPoint_L", &LaserBombVest::layerPoint_L);
    f.Field("layerPoint_R", &LaserBombVest::layerPoint_R);
    f.Field("blastRadius", &LaserBombVest::blastRadius, engine::range::kNonNegative);
}

void LaserBombVest::Awake() {
    WaitForBattle(isLeft, [this] { Battle(); });
}

void LaserBombVest::Battle() {
    StartWatch([this] { CheckAndExplode(); });
}

// Despite its name, blastRadius is used here as the range of detection.
bool LaserBombVest::IsEnemyNear_R() const { return AnyNear(transform().position().xy(), blastRadius, layerPoint_R); }
bool LaserBombVest::IsEnemyNear_L() const { return AnyNear(transform().position().xy(), blastRadius, layerPoint_L); }

void LaserBombVest::CheckAndExplode() {
    if (!(isLeft ? IsEnemyNear_R() : IsEnemyNear_L())) return;
    Fire([this] {
        // Centred on the wearer's torso and riding on it.
        if (engine::Transform* torso = transform().parent()) {
            SpawnEffEx(effectEx, *torso);
            SpawnEffect(effectLaser, *torso);
        } else {
            // A vest lying loose leaves them where it was: as its children they would go with it.
            SpawnTopping(effectEx);
            SpawnTopping(effectLaser);
        }
    });
}

engine::GameObject* LaserBombVest::SpawnEffect(const engine::TemplateRef& effect, engine::Transform& parent) {
    if (!effect) return nullptr;
    engine::GameObject& copy = world().Instantiate(*effect.get(), parent.position(), {});
    // Placed in the world first, then attached with that placement kept, so a tilted torso does
    // not tilt the effect at the start.
    copy.transform().SetParent(&parent, true);
    world().Destroy(&copy, kEffectLife);
    return &copy;
}

engine::GameObject* LaserBombVest::SpawnEffEx(const engine::TemplateRef& effect, engine::Transform& parent) {
    if (!effect) return nullptr;
    engine::GameObject& copy = world().Instantiate(*effect.get(), parent.position(), effect.get()->root().euler);
    copy.transform().SetParent(&parent, true);
    // Has to follow SetParent, which would otherwise rewrite the local scale to keep the world
    // size. At local scale 1 the effect takes on the torso's scale: on a torso at scale 10 it is
    // drawn ten times its template size.
    copy.transform().SetLocalScale({1, 1, 1});
    world().Destroy(&copy, kEffectLife);
    return &copy;
}

}  // namespace game
