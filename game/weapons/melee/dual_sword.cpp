/*
 * Turns the start of each overlap into hits through `HitReceivers`, which leaves its last draw in
 * `damage`.
 */
#include "game/weapons/melee/dual_sword.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/weapons/melee/blade_hits.h"
#include "game/weapons/melee/held_weapon_layer.h"

namespace game {

RB_COMPONENT(DualSword) {
    f.Field("damage_Min", &DualSword::damage_Min, engine::range::kNonNegative);
    f.Field("damage_Max", &DualSword::damage_Max, engine::range::kNonNegative);
    f.Field("force", &DualSword::force, engine::range::kNonNegative);
}

void DualSword::OnTriggerEnter2D(engine::Collider2D& other) {
    // The layer is read at each entry, so the same blade hurts or not depending on where it lies
    // at that moment.
    if (!HeldWeaponLayer::Holds(gameObject())) return;
    HitReceivers(other.gameObject(), {damage_Min, damage_Max, force}, damage, false);
}

}  // namespace game
