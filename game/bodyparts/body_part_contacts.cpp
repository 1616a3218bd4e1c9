// What a body part does with what its colliders touch: hands free items of its side to its
// fighter, hurts what a bare-handed fighter touches, dies in a kill zone, plays its landing
// sound once. A corpse picks up nothing and deals and takes no touch damage.
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/bodyparts/body_part.h"
#include "game/bodyparts/item_markers.h"
#include "game/bodyparts/part_tags.h"
#include "game/bodyparts/touch_damage.h"
#include "game/bodyparts/touch_pickup.h"
#include "game/core/audio_manager.h"
#include "game/fighter/character_controller.h"

namespace game {

namespace {

using PickOp = decltype(&CharacterController::Pick_Ranged);

// Offers the item; true when the fighter took it (a pick-up without a result always counts).
template <class Op = PickOp>
bool Offer(CharacterController& fighter, Op pick, engine::GameObject* item) {
    if constexpr (std::is_void_v<decltype((fighter.*pick)(item))>) {
        (fighter.*pick)(item);
        return true;
    } else {
        return static_cast<bool>((fighter.*pick)(item));
    }
}

// Item of a kind: the side's free tag on the touching collider and the marker on the object.
template <class Marker>
void TryPickUp(CharacterController& fighter, const engine::GameObject& tagged, engine::GameObject& item,
               const std::string& freeTag, const std::string& takenTag, PickOp pick) {
    if (!tagged.CompareTag(freeTag) || !item.GetComponent<Marker>()) return;
    if (Offer(fighter, pick, &item)) item.SetTag(takenTag);
}

// Each damage receiver on the object of the other side takes the touch damage once.
template <class Receiver>
void HurtByTouch(engine::GameObject& o, bool fighterLeft, int amount) {
    if (auto* r = o.GetComponent<Receiver>())
        if (r->IsLeftSide() != fighterLeft) r->TakeDamage(amount);
}

void LandingSound(const BodyPart& part) {
    AudioManager& audio = AudioManager::Instance();
    if (part.isBambooPart) audio.PlaySound_Drop(audio.audioBamboo.get(), audio.dropBamboo);
    else if (part.isAndroidPart) audio.PlaySound_Drop(audio.audioAndroid.get(), audio.dropAndroid);
    else audio.PlaySound_Drop(audio.audioRagdoll.get(), audio.dropPeople);
}

constexpr int kTouchDamage = 30;

}  // namespace

void OfferTouchedItem(CharacterController& fighter, const engine::GameObject& tagged, engine::GameObject& item) {
    if (fighter.isDie) return;
    const SideTags& tags = PartTags::For(fighter.isPlayer_Left);
    if (!fighter.isWeapon && !fighter.breakHand) {
        TryPickUp<IRangedItem>(fighter, tagged, item, tags.ranged, tags.rangedTaken, &CharacterController::Pick_Ranged);
        TryPickUp<IStabbingItem>(fighter, tagged, item, tags.stabbing, tags.stabbingTaken,
                                 &CharacterController::Pick_Stabbing);
    }
    if (!fighter.isBroom)
        TryPickUp<IArmorItem>(fighter, tagged, item, tags.armor, tags.armorTaken, &CharacterController::Pick_Armor);
    if (!fighter.isShield && !fighter.breakHand)
        TryPickUp<IShieldItem>(fighter, tagged, item, tags.shield, tags.shieldTaken, &CharacterController::Pick_Shield);
    if (!fighter.isHeadItem && !fighter.breakHand)
        TryPickUp<IHeadItemPickup>(fighter, tagged, item, tags.headItem, tags.headItemTaken,
                                   &CharacterController::Pick_HeadItem);
    if (!fighter.isBomb && !fighter.breakHand)
        TryPickUp<IBombItem>(fighter, tagged, item, tags.bomb, tags.bombTaken, &CharacterController::Pick_Bomb);
}

void BodyPart::OnCollisionEnter2D(const engine::Collision2D& collision) {
    CharacterController* fighter = player.get();
    if (!fighter || !collision.collider || !collision.gameObject) return;
    const engine::GameObject& tagged = collision.collider->gameObject();
    engine::GameObject& item = *collision.gameObject;
    const SideTags& tags = PartTags::For(fighter->isPlayer_Left);

    if (!fighter->isDie) {
        OfferTouchedItem(*fighter, tagged, item);

        // Bare hands: blows land on this part, and machines, pets and towers of the other side
        // take the touch. The pick-ups above may just have armed the fighter.
        if (!fighter->isWeapon) {
            if (tagged.CompareTag(tags.blow)) TakeDamage_Stab(30, 5000);
            if (tagged.CompareTag(tags.kick)) TakeDamage_Stab(50, 1000);
            HurtByTouch<IMachineDamage>(item, fighter->isPlayer_Left, kTouchDamage);
            HurtByTouch<IPetBodyDamage>(item, fighter->isPlayer_Left, kTouchDamage);
            HurtByTouch<IPetDamage>(item, fighter->isPlayer_Left, kTouchDamage);
            HurtByTouch<ITowerDamage>(item, fighter->isPlayer_Left, kTouchDamage);
        }
    }

    if (tagged.CompareTag(PartTags::Kill())) {
        // Removal waits for the end of the frame, so Die still finds the fighter whole.
        world().Destroy(&fighter->gameObject());
        fighter->Die();
    }

    if (!isSoundGround && tagged.CompareTag(PartTags::Ground())) {
        LandingSound(*this);
        isSoundGround = true;
    }
}

void BodyPart::OnTriggerEnter2D(engine::Collider2D& other) {
    CharacterController* fighter = player.get();
    if (!fighter) return;
    engine::GameObject& o = other.gameObject();
    const SideTags& tags = PartTags::For(fighter->isPlayer_Left);

    if (!fighter->isDie) {
        if (!fighter->isArmor)
            TryPickUp<IArmorItem>(*fighter, o, o, tags.armor, tags.armorTaken, &CharacterController::Pick_Armor);
        if (!fighter->isPetMounts && !fighter->breakHand)
            TryPickUp<IPetDamage>(*fighter, o, o, tags.pet, tags.petTaken, &CharacterController::Pick_Mount);
        if (!fighter->isWeapon) HurtByTouch<IPetDamage>(o, fighter->isPlayer_Left, kTouchDamage);
    }

    if (o.CompareTag(PartTags::Kill())) {
        world().Destroy(&fighter->gameObject());
        Dead();
    }
}

}  // namespace game
