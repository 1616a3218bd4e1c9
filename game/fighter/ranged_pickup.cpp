// Taking a ranged item: the fighter's reach, walk pace and arm pose for the kind, the grip into
// one or both hands (ranged_grip.cpp), the paired guns, the magic book and the prism sword; and
// what the fighter's battle loop asks of the held item's gun.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/fixed_joint.h"
#include "game/core/audio_manager.h"
#include "game/core/data_tables.h"
#include "game/fighter/character_controller.h"
#include "game/fighter/hand_welds.h"
#include "game/fighter/ranged_grip.h"
#include "game/weapons/firearms/gun2d.h"
#include "game/weapons/firearms/ranged_kinds.h"
#include "game/weapons/firearms/ranged_manager.h"
#include "game/weapons/magic/book_magic.h"

namespace game {

namespace {

RangedManager* Descriptor(const engine::Ref<engine::GameObject>& item) {
    return item ? item->GetComponent<RangedManager>() : nullptr;
}

Gun2D* GunOf(const engine::Ref<engine::GameObject>& item) { return item ? item->GetComponent<Gun2D>() : nullptr; }

void SetGravity(engine::GameObject& item, float scale) {
    if (auto* rb = item.GetComponent<engine::Rigidbody2D>()) rb->SetGravityScale(scale);
}

void BoxColliderOff(engine::GameObject& item) {
    if (auto* box = item.GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
}

// Hides the taken item on the torso; an unarmed fighter shows its own piece and is armed.
bool ShowOwnPiece(CharacterController& c, engine::GameObject& item, const engine::Ref<engine::GameObject>& piece) {
    item.SetActive(false);
    if (c.Belly) item.transform().SetParent(&c.Belly->transform(), true);
    if (c.isWeapon) return false;
    if (piece) piece->SetActive(true);
    c.isWeapon = true;
    c.isRanger = true;
    return true;
}

}  // namespace

// --- the pick-up ---

bool CharacterController::Pick_Ranged(engine::GameObject* item) {
    RangedManager* d = item ? item->GetComponent<RangedManager>() : nullptr;
    if (!d || isDie) return false;
    const RangedItemType kind = d->itemTypeRanged;
    if (isShield && !IsOneHanded(kind)) return false;
    if (isWeapon) return false;

    isRanger = true;
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySoundFX(audio.itemUser);
    ranged = item;
    SetGravity(*item, 0.5f);

    const RangedKindRow& row = RangedKinds::Current()[kind];
    weaponReach = row.reach;
    if (row.gravityBeforeGrip) SetGravity(*item, *row.gravityBeforeGrip);
    switch (kind) {
        case RangedItemType::bookMagic: HoldSpellBook(item); break;
        case RangedItemType::M1911: GripHandgun(item); break;
        case RangedItemType::M249: GripLightMachineGun(item); break;
        case RangedItemType::Prism: GripPrismRay(item); break;
        default: GripRanged_Point(HoldOf(kind) == RangedHold::TwoHands ? 1 : 2, item);
    }
    if (row.gravityAfterGrip) SetGravity(*item, *row.gravityAfterGrip);
    if (row.colliderOff) BoxColliderOff(*item);
    if (row.rightArmMass) {
        SetPartMass(UpHandRight, *row.rightArmMass);
        SetPartMass(LowerHandRight, *row.rightArmMass);
    }
    if (row.regripAtOnce) ResetFace_Weapon();
    if (row.walk && skin()) {
        const auto& w = *row.walk;
        speedAnim = isAndroid ? w[0] : isBamboo ? w[1] : w[2];
    }

    d->isPicked = true;
    FinishPickUp(false);
    isWeapon = true;
    return true;
}

void CharacterController::GripRanged_Point(int mode, engine::GameObject* item) {
    if (!item) return;
    LayerIgnoreRaycast = world().layers().NameToLayer(Gun2D::HeldLayerName(isPlayer_Left));
    item->SetLayer(LayerIgnoreRaycast);
    if (auto* rb = item->GetComponent<engine::Rigidbody2D>())
        rb->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    item->transform().SetParent(&transform(), true);

    if (mode == 2) {
        if (!isShield)
            for (const auto* arm : {&UpHandLeft, &UpHandRight, &LowerHandLeft, &LowerHandRight}) SetTarget(*arm, 0);
        for (const auto* leg : {&UpLegLeft, &UpLegRight, &LowerLegLeft, &LowerLegRight}) SetTarget(*leg, 0);
        RangedGrip::Of(*this).GunGripOneHand(*item);
    } else if (mode == 1) {
        item->SetActive(false);
        const float s = isFaceR ? 1.0f : -1.0f;
        SetTarget(UpHandLeft, 40 * s);
        SetTarget(UpHandRight, -40 * s);
        SetTarget(LowerHandLeft, 40 * s);
        SetTarget(LowerHandRight, 10 * s);
        RangedGrip::Of(*this).GunGripTwoHands(*item);
    }
}

// --- the paired guns, the book and the prism sword ---

const engine::TemplateRef* CharacterController::PairedGunPiece(const char* field) const {
    const Armor* pieces = ArmorPieces();
    if (!pieces) return nullptr;
    const engine::TemplateRef& ref = (*pieces)[field];
    return ref ? &ref : nullptr;
}

// The paired guns: the armour-table pieces for the left and the right lower arm, by side.
void CharacterController::GripHandgun(engine::GameObject* item) {
    TakePairedGuns(item, isPlayer_Left ? "m1911_R" : "m1911_R1", isPlayer_Left ? "m1911_L" : "m1911_R2");
}

void CharacterController::GripLightMachineGun(engine::GameObject* item) {
    TakePairedGuns(item, isPlayer_Left ? "m249_L1" : "m249_R1", isPlayer_Left ? "m249_L2" : "m249_R2");
}

void CharacterController::TakePairedGuns(engine::GameObject* item, const char* leftArmPiece, const char* rightArmPiece) {
    item->SetActive(false);
    item->transform().SetParent(&transform(), true);
    weaponReach = 70;
    isDouble = true;
    if (const engine::TemplateRef* t = PairedGunPiece(leftArmPiece))
        if (LowerHandLeft) Spawn_DoubleGun(*t, *LowerHandLeft);
    if (const engine::TemplateRef* t = PairedGunPiece(rightArmPiece))
        if (LowerHandRight) Spawn_DoubleGun(*t, *LowerHandRight);
}

// The gun hangs at the hand's end pointing along the arm. It is placed in the hand's own frame,
// so it turns and mirrors with the hand and a later turn of the fighter needs no new grip.
engine::GameObject* CharacterController::Spawn_DoubleGun(const engine::TemplateRef& piece, engine::Rigidbody2D& arm) {
    if (!piece) return nullptr;
    engine::Transform& hand = arm.transform();
    engine::GameObject& copy = world().Instantiate(*piece.get(), hand.position(), {0, 0, isFaceR ? -90.0f : 90.0f});
    copy.transform().SetParent(&hand, false);
    copy.transform().SetLocalPosition({0, -kHandEnd, 0});
    copy.transform().SetLocalEulerAngles({0, 0, -90});
    copy.transform().SetLocalScale({1 / kBodyScale, 1 / kBodyScale, 1});
    return &copy;
}

// The book and the prism sword are the fighter's own pieces: the item only switches one on.
void CharacterController::HoldSpellBook(engine::GameObject* item) {
    if (!ShowOwnPiece(*this, *item, bookMagic)) return;
    isBookMagic = true;
    if (bookMagic) book = bookMagic->GetComponent<BookMagic>();
}

void CharacterController::GripPrismRay(engine::GameObject* item) { ShowOwnPiece(*this, *item, prismSword); }

// --- after a turn ---

void CharacterController::GripHeldRanged() {
    engine::GameObject* item = ranged.get();
    RangedManager* d = Descriptor(ranged);
    if (!item || !d) return;
    hands::Release(*item, LowerHandLeft.get(), LowerHandRight.get());
    switch (HoldOf(d->itemTypeRanged)) {
        case RangedHold::TwoHands: GripRanged_Point(1, item); break;
        case RangedHold::OneHand: GripRanged_Point(2, item); break;
        case RangedHold::Special: return;
    }
    // The gun's launch sign follows the facing the grip just mirrored it to.
    d->direction = (isFaceR == isPlayer_Left) ? 1 : -1;
}

// --- what the battle loop asks of the held item ---

CharacterController::RangedClass CharacterController::HeldRangedClass() const {
    const RangedManager* d = Descriptor(ranged);
    if (!d) return ranged ? RangedClass::Other : RangedClass::None;
    const RangedItemType k = d->itemTypeRanged;
    if (k == RangedItemType::Pistol || k == RangedItemType::revolver) return RangedClass::Pistol;
    if (IsThrown(k)) return RangedClass::Thrown;
    if (k == RangedItemType::Bow) return RangedClass::Bow;
    return RangedClass::Other;
}

void CharacterController::StartHeldGun() {
    if (Gun2D* gun = GunOf(ranged)) gun->Battle();
}

void CharacterController::StopHeldGun() {
    if (Gun2D* gun = GunOf(ranged)) gun->StopAllAction();
}

void CharacterController::StopHeldGunForGood() {
    if (RangedManager* d = Descriptor(ranged)) d->isStop = true;
    StopHeldGun();
}

void CharacterController::SetHeldGunDirection(int direction) {
    if (RangedManager* d = Descriptor(ranged)) d->direction = direction;
}

}  // namespace game
