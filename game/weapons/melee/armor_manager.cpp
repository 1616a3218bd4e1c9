/*
 * Runs two independent things: a one-shot removal timer set at creation, and a health bonus paid
 * through the first body part to enter the trigger. Being picked stops the removal but not the
 * bonus.
 */
#include "game/weapons/melee/armor_manager.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/bodyparts/body_part_damage.h"

namespace game {

RB_COMPONENT(ArmorManager) {
    f.Field("item", &ArmorManager::item);
    f.Field("health", &ArmorManager::health, engine::range::kNonNegative);
    f.Field("isPicked", &ArmorManager::isPicked);
    f.Field("i", &ArmorManager::i);
}

void ArmorManager::Awake() {
    // The kind is read once here; a later change of `item` leaves the delay as it was.
    Invoke([this] { DespawnIfNotPicked(); }, item == ArmorKind::JetPack ? kJetPackDespawnDelay : kDespawnDelay);
}

void ArmorManager::DespawnIfNotPicked() {
    if (!isPicked) world().Destroy(&gameObject());
}

void ArmorManager::OnTriggerEnter2D(engine::Collider2D& other) {
    if (auto* part = other.gameObject().GetComponent<IBodyPartDamage>()) GiveBonus(*part);
}

void ArmorManager::GiveBonus(IBodyPartDamage& part) {
    if (i != 0) return;
    part.TakeDamage_Armor(health);
    i = 1;
}

}  // namespace game
