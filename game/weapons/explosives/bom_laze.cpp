/*
 * A worn charge that arms with its side's battle, watches for the opposing side and then leaves
 * two effects. Awake waits for the battle, Battle starts the watch, and CheckAndExplode fires once
 * through Charge, which then destroys this object.
 */
#include "game/weapons/explosives/bom_laze.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace game {

RB_COMPONENT(BomLaze) {
    f.Field("isLeft", &BomLaze::isLeft);
    f.Field("effectLaze", &BomLaze::effectLaze);
    f.Field("effectEx", &BomLaze::effectEx);
    f.Field("layerPoint_L", &BomLaze::layerPoint_L);
    f.Field("layerPoint_R", &BomLaze::layerPoint_R);
    f.Field("fieldoImpact", &BomLaze::fieldoImpact, engine::range::kNonNegative);
}

void BomLaze::Awake() {
    // If the battle is already under way, Battle runs inside this call, and the first check comes
    // 1 s later.
    WaitForBattle(isLeft, [this] { Battle(); });
}

void BomLaze::Battle() {
    StartWatch([this] { CheckAndExplode(); });
}

bool BomLaze::IsEnemyNear_R() const { return AnyNear(transform().position().xy(), fieldoImpact, layerPoint_R); }
bool BomLaze::IsEnemyNear_L() const { return AnyNear(transform().position().xy(), fieldoImpact, layerPoint_L); }

void BomLaze::CheckAndExplode() {
    // A left charge looks for the right side's layers and a right charge for the left's.
    if (!(isLeft ? IsEnemyNear_R() : IsEnemyNear_L())) return;
    Fire([this] {
        // Centred on the wearer's torso and riding on it.
        if (engine::Transform* torso = transform().parent()) {
            // Parented to the torso rather than to this object, which Fire destroys right after
            // this callback.
            SpawnEffEx(effectEx, *torso);
            SpawnEffect(effectLaze, *torso);
        } else {
            // A vest lying loose leaves them where it was: as its children they would go with it.
            SpawnTopping(effectEx);
            SpawnTopping(effectLaze);
        }
    });
}

engine::GameObject* BomLaze::SpawnEffect(const engine::TemplateRef& effect, engine::Transform& parent) {
    if (!effect) return nullptr;
    // Starts unrotated, unlike SpawnEffEx, which keeps the template's rotation.
    engine::GameObject& copy = world().Instantiate(*effect.get(), parent.position(), {});
    copy.transform().SetParent(&parent, true);
    world().Destroy(&copy, kEffectLife);
    return &copy;
}

engine::GameObject* BomLaze::SpawnEffEx(const engine::TemplateRef& effect, engine::Transform& parent) {
    if (!effect) return nullptr;
    engine::GameObject& copy = world().Instantiate(*effect.get(), parent.position(), effect.get()->root().euler);
    copy.transform().SetParent(&parent, true);
    // Set after parenting, so the scale of 1 is relative to the torso.
    copy.transform().SetLocalScale({1, 1, 1});
    world().Destroy(&copy, kEffectLife);
    return &copy;
}

}  // namespace game
