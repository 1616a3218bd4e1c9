/*
 * Starts one countdown on waking and checks `isPicked` only when it runs out, so a fighter taking
 * the item just sets the flag and has no timer to cancel.
 */
#include "game/weapons/firearms/ranged_manager.h"

#include "engine/core/component_registry.h"
#include "engine/core/world.h"

namespace game {

RB_COMPONENT(RangedManager) {
    f.Field("itemTypeRanged", &RangedManager::itemTypeRanged);
    f.Field("isPicked", &RangedManager::isPicked);
    f.Field("isStop", &RangedManager::isStop);
    f.Field("direction", &RangedManager::direction);
    f.Field("lifetime", &RangedManager::lifetime, engine::range::Duration(3600));
}

void RangedManager::Awake() { Invoke([this] { DespawnIfNotPicked(); }, lifetime); }

void RangedManager::DespawnIfNotPicked() {
    if (!isPicked) world().Destroy(&gameObject());
}

}  // namespace game
