// Taking up a melee weapon: arm weights, reach, pace, grip and walk speed by kind (the designer's
// table), the one- and two-hand grips that join the weapon to the lower arms, the blades held on
// the arms in place of four kinds, and what the fighter asks of the weapon it holds.
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/rigidbody.h"
#include "game/core/data_tables.h"
#include "game/fighter/character_controller.h"
#include "game/fighter/hand_welds.h"
#include "game/fighter/pickup_parts.h"
#include "game/fighter/pickup_tables.h"
#include "game/weapons/melee/stabbing_manager.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Rigidbody2D;
using engine::Vec3;

namespace {

constexpr float kOneHandPeriod = 0.01f;
constexpr float kTwoHandPeriod = 0.1f;
// Without a weapon point on the template: this far in front of the torso.
constexpr float kTorsoReach = 0.9f;

// Runs the melee grips beside the fighter, so the many steps that stop all of the fighter's
// own routines never leave a weapon half gripped.
class MeleeGripRunner : public engine::Component {};

MeleeGripRunner& RunnerOf(CharacterController& c) {
    auto* r = c.GetComponent<MeleeGripRunner>();
    return r ? *r : *c.gameObject().AddComponent<MeleeGripRunner>();
}

struct Pose {
    Vec3 position;
    Vec3 euler;
};

StabbingManager* MeleeOf(const Ref<GameObject>& item) { return item ? item->GetComponent<StabbingManager>() : nullptr; }

void SetTriggers(GameObject& item, bool trigger) {
    for (engine::Collider2D* c : item.GetComponents<engine::Collider2D>()) c->SetTrigger(trigger);
}

// A weld from the item to an arm, holding the placement they have now.
engine::FixedJoint2D* Weld(GameObject& item, Rigidbody2D& arm) {
    auto* j = item.AddComponent<engine::FixedJoint2D>();
    j->connectedBody = &arm;
    j->anchor = {};
    j->autoConfigureConnectedAnchor = false;
    j->connectedAnchor = arm.transform().InverseTransformPoint(item.transform().position().xy());
    return j;
}

}  // namespace

// --- what the fighter asks of its melee weapon ---

bool CharacterController::HeldMeleeIsUngripped() const {
    const StabbingManager* m = MeleeOf(stabbing);
    return m && m->itemTypeStabbing == StabbingItemType::Ungripped;
}

void CharacterController::PlayHeldMeleeSwing() {
    if (StabbingManager* m = MeleeOf(stabbing)) m->StabAudioAttack();
}

// The weapon arm broke: the weapon turns solid, so only its solid hits on the enemy side count,
// and falls silent for good.
void CharacterController::DisarmHeldMelee() {
    if (!stabbing) return;
    SetTriggers(*stabbing, false);
    if (StabbingManager* m = MeleeOf(stabbing)) m->StabAudioOff();
}

// --- taking it ---

bool CharacterController::Pick_Stabbing(GameObject* item) {
    StabbingManager* m = item ? item->GetComponent<StabbingManager>() : nullptr;
    if (isWeapon || !m) return false;
    pickup::PlayItemSound();
    stabbing = item;
    isStabbing = true;

    const MeleeKindRow& row = PickupTables::Current().Melee(m->itemTypeStabbing);
    if (row.itemGravity)
        if (Rigidbody2D* rb = pickup::BodyOf(*item)) rb->SetGravityScale(*row.itemGravity);
    if (row.armMass) {
        SetPartMass(UpHandRight, *row.armMass);
        SetPartMass(LowerHandRight, *row.armMass);
    }
    if (row.itemAnimator)
        if (auto* clips = item->GetComponent<engine::ClipPlayer>()) clips->SetEnabled(true);
    if (row.reach) meleeReach = *row.reach;
    if (row.pace) speed_Stabbing = *row.pace;

    switch (row.grip) {
        case MeleeGrip::None: break;
        case MeleeGrip::OneHand: GripStabbing_Point(true, item); break;
        case MeleeGrip::TwoHands: GripStabbing_Point(false, item); break;
        case MeleeGrip::Pieces: {
            // The taken item stays, hidden, as the fighter's weapon (and goes with the fighter);
            // blades go on the arms.
            item->SetActive(false);
            item->transform().SetParent(&transform(), true);
            const Armor* table = ArmorPieces();
            const float drop = PickupTables::Current().pieceDrop;
            auto place = [&](const std::string& field, const Ref<Rigidbody2D>& arm) {
                const engine::TemplateRef* piece = pickup::Piece(table, field);
                if (!piece || !arm) return;
                const pickup::ArmPlace at = pickup::AlongArm(arm->transform(), drop, isFaceR);
                Spawn_Stab(*piece, at.position, *arm, at.euler);
            };
            place(row.rightPiece, LowerHandRight);
            place(row.leftPiece, LowerHandLeft);
            break;
        }
    }
    if (row.walk) speedAnim = row.walk->For(*this, speedAnim);

    m->isPicked = true;
    FinishPickUp(true);
    isWeapon = true;
    return true;
}

GameObject* CharacterController::Spawn_Stab(const engine::TemplateRef& piece, Vec3 at, Rigidbody2D& arm,
                                             Vec3 euler) {
    if (!piece) return nullptr;
    GameObject& copy = world().Instantiate(*piece.get(), at, euler);
    copy.transform().SetParent(&arm.transform(), true);
    const int layer = pickup::PutOnHeldLayer(copy, isPlayer_Left);
    if (layer >= 0) LayerIgnoreRaycast = layer;
    return &copy;
}

// --- grips ---

namespace {

// The hand point: the template's, else the end of the right lower arm, turned as the arm.
Pose HandPoint(const CharacterController& c) {
    if (GameObject* p = c.pointStab_1.get()) return {p->transform().position(), p->transform().eulerAngles()};
    if (Rigidbody2D* arm = c.LowerHandRight.get()) {
        const engine::Transform& t = arm->transform();
        return {Vec3{t.TransformPoint({0, -CharacterController::kHandEnd}), t.position().z}, Vec3{0, 0, t.angle()}};
    }
    return {c.transform().position(), {}};
}

// The weapon point: the template's, else in front of the torso.
Pose TorsoPoint(const CharacterController& c) {
    if (GameObject* p = c.pointRanged_Type1.get()) return {p->transform().position(), p->transform().eulerAngles()};
    if (Rigidbody2D* torso = c.Belly.get()) {
        const float ahead = c.isFaceR ? kTorsoReach : -kTorsoReach;
        return {torso->transform().position() + Vec3{ahead, 0, 0}, {}};
    }
    return {c.transform().position(), {}};
}

void Snap(GameObject& item, const Pose& p) {
    item.transform().SetPosition(p.position);
    item.transform().SetEulerAngles(p.euler);
}

}  // namespace

void CharacterController::GripStabbing_Point(bool oneHand, GameObject* item) {
    if (!item) return;
    const int layer = pickup::PutOnHeldLayer(*item, isPlayer_Left);
    if (layer >= 0) LayerIgnoreRaycast = layer;
    item->transform().SetParent(&transform(), true);
    // One grip at a time: a turn during a grip starts it over instead of adding a second.
    MeleeGripRunner& runner = RunnerOf(*this);
    runner.StopCoroutine(meleeGrip_);
    if (oneHand) {
        meleeGrip_ = runner.StartCoroutine(MeleeGripOneHand(0, true, item));
        return;
    }
    Snap(*item, TorsoPoint(*this));
    item->SetActive(false);
    const float s = isFaceR ? 1.0f : -1.0f;
    SetTarget(UpHandLeft, 20 * s);
    SetTarget(UpHandRight, -40 * s);
    SetTarget(LowerHandLeft, 20 * s);
    SetTarget(LowerHandRight, 10 * s);
    meleeGrip_ = runner.StartCoroutine(MeleeGripTwoHands(0, true, item));
}

namespace {

void ZeroTargets(std::initializer_list<const Ref<Rigidbody2D>*> parts) {
    for (const Ref<Rigidbody2D>* p : parts) CharacterController::SetTarget(*p, 0);
}

// Joined to the right hand: the pose is freed for the swing, the weapon turned with its holder.
void AttachOneHand(CharacterController& c, GameObject& item) {
    c.rightHandWeld = Weld(item, *c.LowerHandRight);
    if (!c.isShield) ZeroTargets({&c.UpHandLeft, &c.UpHandRight, &c.LowerHandLeft, &c.LowerHandRight});
    if (!c.isPetMounts) ZeroTargets({&c.UpLegLeft, &c.UpLegRight, &c.LowerLegLeft, &c.LowerLegRight});
    const StabbingManager* m = item.GetComponent<StabbingManager>();
    const StabbingItemType kind = m ? m->itemTypeStabbing : StabbingItemType::Ungripped;
    // Every one-hand weapon turns with its holder, so none is held pointing backward.
    item.transform().SetLocalScale({c.isFaceR ? 1.0f : -1.0f, 1, 1});
    if (kind == StabbingItemType::Arbiter || kind == StabbingItemType::StormAxe)
        item.transform().SetLocalEulerAngles({180, 0, item.transform().localEulerAngles().z});
    if (kind != StabbingItemType::ChainSword && kind != StabbingItemType::Cerberus) SetTriggers(item, true);
}

void AttachTwoHands(CharacterController& c, GameObject& item) {
    item.SetActive(true);
    item.transform().SetLocalScale({c.isFaceR ? 1.0f : -1.0f, 1, 1});
    c.rightHandWeld = Weld(item, *c.LowerHandRight);
    c.leftHandWeld = Weld(item, *c.LowerHandLeft);
    SetTriggers(item, true);
}

// Both grips: snapped at once, snapped again one period later and joined then.
engine::Routine Grip(CharacterController& c, float count, bool attach, Ref<GameObject> item, bool twoHands) {
    const float period = twoHands ? kTwoHandPeriod : kOneHandPeriod;
    auto point = [&] { return twoHands ? TorsoPoint(c) : HandPoint(c); };
    if (!item) co_return;
    Snap(*item, point());
    while (count < 2) {
        if (!item) co_return;
        Snap(*item, point());
        count += 1;
        const bool arms = c.LowerHandRight && (!twoHands || c.LowerHandLeft);
        if (count >= 2 && attach && arms) {
            if (twoHands) AttachTwoHands(c, *item);
            else AttachOneHand(c, *item);
        }
        co_await engine::WaitSeconds{period};
    }
    co_await engine::NextFrame{};
}

}  // namespace

engine::Routine CharacterController::MeleeGripOneHand(float count, bool attach, Ref<GameObject> item) {
    return Grip(*this, count, attach, std::move(item), false);
}

engine::Routine CharacterController::MeleeGripTwoHands(float count, bool attach, Ref<GameObject> item) {
    return Grip(*this, count, attach, std::move(item), true);
}

// After a turn: the weapon lets go of both arms and is gripped again for the new facing.
void CharacterController::GripHeldMelee() {
    GameObject* item = stabbing.get();
    const StabbingManager* m = MeleeOf(stabbing);
    if (!item || !m) return;
    hands::Release(*item, LowerHandLeft.get(), LowerHandRight.get());
    switch (m->itemTypeStabbing) {
        case StabbingItemType::ChainSaw: GripStabbing_Point(false, item); break;
        case StabbingItemType::Ungripped: break;
        default: GripStabbing_Point(true, item); break;
    }
}

}  // namespace game
