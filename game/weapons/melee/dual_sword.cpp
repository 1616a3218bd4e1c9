#include "game/weapons/melee/dual_sword.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/weapons/melee/blade_hits.h"
#include "game/weapons/melee/held_weapon_layer.h"

namespace game {

RB_COMPONENT(DualSword) {
    f.Field("damge_Min", &DualSword::damge_Min, engine::range::kNonNegative);
    f.Field("damge_Max", &DualSword::damge_Max, engine::range::kNonNegative);
    f.Field("force", &DualSword::force, engine::range::kNonNegative);
}

void DualSword::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!HeldWeaponLayer::Holds(gameObject())) return;
    HitReceivers(other.gameObject(), {damge_Min, damge_Max, force}, damge, false);
}

}  // namespace game
