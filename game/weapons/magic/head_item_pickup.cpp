/*
 * Starts a timer when the pick-up awakes and, once it runs out, destroys the object only if
 * `isPicked` is still false.
 */
#include "game/weapons/magic/head_item_pickup.h"

#include "engine/core/component_registry.h"
#include "engine/core/world.h"

namespace game {

RB_COMPONENT(HeadItemPickup) {
    f.Field("item", &HeadItemPickup::item);
    f.Field("isPicked", &HeadItemPickup::isPicked);
}

void HeadItemPickup::Awake() {
    Invoke([this] { DestroyIfNotPicked(); }, kDespawnDelay);
}

void HeadItemPickup::DestroyIfNotPicked() {
    if (!isPicked) world().Destroy(&gameObject());
}

}  // namespace game
