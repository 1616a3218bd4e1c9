/*
 * Turns a weapon's contacts into damage on two paths: overlaps go through `HitReceivers` and then
 * `HitTower`, solid contacts through a side check and `StabBodyPart`, then `HitTower`. Both paths
 * ask for a held-weapon layer first and leave the latest draw in `damage`. Two counters limit the
 * effects: `numberEffect` cycles with Katana hits, while `number` rises with CrownSceptre overlaps
 * and is reset when an overlap ends.
 */
#include "game/weapons/melee/stabbing_manager.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/bodyparts/body_part.h"
#include "game/core/player_data.h"
#include "game/fighter/character_controller.h"
#include "game/weapons/melee/blade_hits.h"
#include "game/weapons/melee/held_weapon_layer.h"

namespace game {

RB_COMPONENT(StabbingManager) {
    f.Field("itemTypeStabbing", &StabbingManager::itemTypeStabbing);
    f.Field("damage_Min", &StabbingManager::damage_Min, engine::range::kNonNegative);
    f.Field("damage_Max", &StabbingManager::damage_Max, engine::range::kNonNegative);
    f.Field("force", &StabbingManager::force, engine::range::kNonNegative);
    f.Field("isPicked", &StabbingManager::isPicked);
    f.Field("audio", &StabbingManager::audio);
    f.Field("isLeft", &StabbingManager::isLeft);
    f.Field("hitEffect", &StabbingManager::hitEffect);
    f.Field("numberEffect", &StabbingManager::numberEffect, engine::range::kNonNegative);
}

void StabbingManager::Awake() {
    Invoke([this] { DespawnIfNotPicked(); }, kDespawnDelay);
    isSound = true;
}

void StabbingManager::DespawnIfNotPicked() {
    if (!isPicked) world().Destroy(&gameObject());
}

void StabbingManager::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!HeldWeaponLayer::Holds(gameObject())) return;
    engine::GameObject& target = other.gameObject();
    // Taken before any damage, so the effects appear where the target stood, whatever the hits do
    // to it.
    const engine::Vec3 at = target.transform().position();
    const BladeDamage d{damage_Min, damage_Max, force};
    // Towers are left out here and hit below without the callback, so a tower hit does not advance
    // the Katana count.
    HitReceivers(target, d, damage, false, [&](BladeReceiver r) {
        if (r == BladeReceiver::BodyPart && itemTypeStabbing == StabbingItemType::ICE)
            if (auto* part = target.GetComponent<BodyPart>())
                if (CharacterController* owner = part->player.get()) owner->ICE_Attack();
        // Runs once per receiver hit: an object with two receivers moves the count on by two.
        if (itemTypeStabbing == StabbingItemType::Katana) KatanaStep(at);
    });
    HitTower(target, d, damage);
    // Not tied to a hit: an overlap that hurts nothing can still show it.
    if (itemTypeStabbing == StabbingItemType::CrownSceptre) SpawnEffectRed(hitEffect, at);
}

// Any overlap that ends resets the count, even while others go on.
void StabbingManager::OnTriggerExit2D(engine::Collider2D&) { number = 0; }

void StabbingManager::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!HeldWeaponLayer::Holds(gameObject()) || !collision.gameObject) return;
    engine::GameObject& target = *collision.gameObject;
    const BladeDamage d{damage_Min, damage_Max, force};
    if (auto* part = target.GetComponent<BodyPart>()) {
        // A part with no owner is not stabbed, as its side is unknown.
        const CharacterController* owner = part->player.get();
        // The enemy of a left weapon is the right side, and the other way round.
        if (owner && owner->isPlayer_Left != isLeft) StabBodyPart(target, d, damage);
    }
    HitTower(target, d, damage);
}

void StabbingManager::KatanaStep(engine::Vec3 position) {
    ++numberEffect;
    // From 0, hits 1 and 2 show the effect, 3 to 8 only count, and 9 sets 0, so hit 10 shows it
    // again.
    if (numberEffect <= 2) SpawnEffect(hitEffect, position);
    else if (numberEffect >= 9) numberEffect = 0;
}

// The copy owns its removal, so it goes on time even when the weapon is gone first.
void StabbingManager::SpawnEffect(const engine::TemplateRef& effect, engine::Vec3 position) {
    if (!effect) return;
    engine::GameObject& copy = world().Instantiate(*effect.get(), position, {});
    world().Destroy(&copy, kKatanaEffectSeconds);
}

void StabbingManager::SpawnEffectRed(const engine::TemplateRef& effect, engine::Vec3 position) {
    // `number` goes 0, 1, 2 and then blocks. It rises even when no effect is set.
    if (number > 1) return;
    if (effect) {
        engine::GameObject& copy = world().Instantiate(*effect.get(), position, {});
        world().Destroy(&copy, kCrownSceptreEffectSeconds);
    }
    ++number;
}

void StabbingManager::StabAudioAttack() {
    if (isSound && PlayerData::IsSoundOn() && audio) audio->Play();
}

void StabbingManager::StabAudioOff() {
    // Only `Awake` turns this on again in this class, so later swings stay silent.
    isSound = false;
    if (audio) audio->Stop();
}

}  // namespace game
