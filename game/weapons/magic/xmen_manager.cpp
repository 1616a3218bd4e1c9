/*
 * Removes the item `kDespawnDelay` after creation unless it was picked; the flag is read when the
 * timer fires, so a late pick still counts.
 */
#include "game/weapons/magic/xmen_manager.h"

#include "engine/core/component_registry.h"
#include "engine/core/world.h"

namespace game {

RB_COMPONENT(XMenManager) {
    f.Field("item", &XMenManager::item);
    f.Field("isPicked", &XMenManager::isPicked);
}

void XMenManager::Awake() {
    Invoke([this] { DestroyIfNotPicked(); }, kDespawnDelay);
}

void XMenManager::DestroyIfNotPicked() {
    if (!isPicked) world().Destroy(&gameObject());
}

}  // namespace game
