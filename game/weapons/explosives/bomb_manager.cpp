/*
 * Schedules one check after the despawn delay; the flag is read only then, so a pick-up marked
 * just before it stays.
 */
#include "game/weapons/explosives/bomb_manager.h"

#include "engine/core/component_registry.h"
#include "engine/core/world.h"

namespace game {

RB_COMPONENT(BombManager) {
    f.Field("item", &BombManager::item);
    f.Field("isPicked", &BombManager::isPicked);
}

void BombManager::Awake() {
    Invoke([this] { DestroyIfNotPicked(); }, kDespawnDelay);
}

void BombManager::DestroyIfNotPicked() {
    if (!isPicked) world().Destroy(&gameObject());
}

}  // namespace game
