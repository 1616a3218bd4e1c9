/*
 * Sets a removal timer at creation and pays the health bonus on solid contact, where the armour
 * pick-up uses a trigger. Picking the shield stops only the removal; `i` alone decides whether the
 * bonus is still due.
 */
#include "game/weapons/melee/shield_manager.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "game/bodyparts/body_part_damage.h"

namespace game {

RB_COMPONENT(ShieldManager) {
    f.Field("item", &ShieldManager::item);
    f.Field("health", &ShieldManager::health, engine::range::kNonNegative);
    f.Field("i", &ShieldManager::i);
    f.Field("isPicked", &ShieldManager::isPicked);
}

void ShieldManager::Awake() { Invoke([this] { DespawnIfNotPicked(); }, kDespawnDelay); }

void ShieldManager::DespawnIfNotPicked() {
    if (!isPicked) world().Destroy(&gameObject());
}

void ShieldManager::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Without an object in the contact there is nobody to pay.
    if (!collision.gameObject) return;
    if (auto* part = collision.gameObject->GetComponent<IBodyPartDamage>()) GiveBonus(*part);
}

void ShieldManager::GiveBonus(IBodyPartDamage& part) {
    if (i != 0) return;
    part.TakeDamage_Shield(health);
    i = 1;
}

}  // namespace game
