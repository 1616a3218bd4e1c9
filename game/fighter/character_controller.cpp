/*
 * Sets a fighter up, subscribes it to both sides' events and casts its short attack ray each
 * frame. Start runs init, which ends by joining a battle already under way; from then on the
 * battle loop and Update meet in shared fields: the loop arms isAttack and sets the sign i, and
 * Update reads both to cast toward the enemy. Poses are only written as target angles through
 * SetTarget, which the BodyPart of each limb follows. The event handlers capture this fighter, so
 * OnDestroy has to withdraw them before the object goes.
 */
#include "game/fighter/character_controller.h"

#include "engine/core/component_registry.h"
#include "game/core/data_ranges.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "game/bodyparts/body_part.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/fighter/skin_table.h"

namespace game {

RB_COMPONENT(CharacterController) {
    f.Field("body", &CharacterController::body);
    f.Field("Head", &CharacterController::Head);
    f.Field("Chest", &CharacterController::Chest);
    f.Field("Belly", &CharacterController::Belly);
    f.Field("Hip", &CharacterController::Hip);
    f.Field("UpHandLeft", &CharacterController::UpHandLeft);
    f.Field("LowerHandLeft", &CharacterController::LowerHandLeft);
    f.Field("UpHandRight", &CharacterController::UpHandRight);
    f.Field("LowerHandRight", &CharacterController::LowerHandRight);
    f.Field("UpLegLeft", &CharacterController::UpLegLeft);
    f.Field("LowerLegLeft", &CharacterController::LowerLegLeft);
    f.Field("UpLegRight", &CharacterController::UpLegRight);
    f.Field("LowerLegRight", &CharacterController::LowerLegRight);
    f.Field("LegLeft", &CharacterController::LegLeft);
    f.Field("LegRight", &CharacterController::LegRight);
    // Kept at zero or above because the direction comes from WalkNudge's -1 or +1; a negative
    // speed would turn every nudge the wrong way.
    f.Field("speed", &CharacterController::speed, engine::range::kNonNegative);
    // WalkNudge moves once per wait, by speed times one frame's time: at speed 2 and a 0.02 s
    // frame, a nudge is 0.04 units, and a wait of 0.5 gives about two of them a second.
    f.Field("legWait", &CharacterController::legWait, engine::range::Duration(60));
    f.Field("force", &CharacterController::force, engine::range::kNonNegative);
    f.Field("anim", &CharacterController::anim);
    f.Field("rightHandWeld", &CharacterController::rightHandWeld);
    f.Field("leftHandWeld", &CharacterController::leftHandWeld);
    f.Field("joint_Pet", &CharacterController::joint_Pet);
    f.Field("pointStab_1", &CharacterController::pointStab_1);
    f.Field("pointRanged_Type1", &CharacterController::pointRanged_Type1);
    f.Field("isWeapon", &CharacterController::isWeapon);
    f.Field("isFaceR", &CharacterController::isFaceR);
    f.Field("isStabbing", &CharacterController::isStabbing);
    f.Field("isRanger", &CharacterController::isRanger);
    f.Field("isArmor", &CharacterController::isArmor);
    f.Field("isShield", &CharacterController::isShield);
    f.Field("isPetMounts", &CharacterController::isPetMounts);
    f.Field("isHeadItem", &CharacterController::isHeadItem);
    f.Field("isBomb", &CharacterController::isBomb);
    f.Field("isPlayer_Left", &CharacterController::isPlayer_Left);
    f.Field("isAndroid", &CharacterController::isAndroid);
    f.Field("isRagdoll", &CharacterController::isRagdoll);
    f.Field("isBamboo", &CharacterController::isBamboo);
    f.Field("isBone", &CharacterController::isBone);
    f.Field("isHit", &CharacterController::isHit);
    f.Field("isBleedingOut", &CharacterController::isBleedingOut);
    f.Field("isFire", &CharacterController::isFire);
    f.Field("isJetPack", &CharacterController::isJetPack);
    f.Field("isBookMagic", &CharacterController::isBookMagic);
    f.Field("jetPack", &CharacterController::jetPack);
    f.Field("bookMagic", &CharacterController::bookMagic);
    f.Field("prismSword", &CharacterController::prismSword);
    f.Field("isTower", &CharacterController::isTower);
    f.Field("spellAura", &CharacterController::spellAura);
    f.Field("sideChangeFlash", &CharacterController::sideChangeFlash);
    f.Field("isIce", &CharacterController::isIce);
    f.Field("isBack", &CharacterController::isBack);
    // init subscribes only while this is false, so a fighter whose data already sets it would get
    // no side events.
    f.Field("isBattle", &CharacterController::isBattle);
    f.Field("layer_L", &CharacterController::layer_L);
    f.Field("layer_R", &CharacterController::layer_R);
    // One value serves two rays: Update casts it as it stands for a blow, while EnemyAhead looks
    // 200 times as far, so a reach of 0.5 strikes at 0.5 and sees to 100.
    f.Field("meleeReach", &CharacterController::meleeReach, ranges::kReach);
    f.Field("weaponReach", &CharacterController::weaponReach, ranges::kReach);
    f.Field("lowSightDrop", &CharacterController::lowSightDrop, ranges::kPieceOffset);
    // Has to exceed lowSightDrop, since EnemyAhead uses the difference of the two as the height of
    // its lowest box.
    f.Field("unitSightDrop", &CharacterController::unitSightDrop, ranges::kPieceOffset);
    f.Field("limitY", &CharacterController::limitY, ranges::kPieceOffset);
    f.Field("i", &CharacterController::i);
    f.Field("isDetected", &CharacterController::isDetected);
    f.Field("speed_Stabbing", &CharacterController::speed_Stabbing, ranges::kPace);
    f.Field("HaveL", &CharacterController::HaveL);
    f.Field("HaveR", &CharacterController::HaveR);
    f.Field("isAttack", &CharacterController::isAttack);
    // Counts only for a fighter with no skin flag; init replaces it with the skin's walk speed
    // otherwise.
    f.Field("speedAnim", &CharacterController::speedAnim, ranges::kWalkSpeed);
    f.Field("LayerIgnoreRaycast", &CharacterController::LayerIgnoreRaycast, engine::range::Between(0, 31));
    f.Field("isDouble", &CharacterController::isDouble);
    f.Field("isBroom", &CharacterController::isBroom);
    f.Field("isCar", &CharacterController::isCar);
    f.Field("Broom", &CharacterController::Broom);
    f.Field("breakHand", &CharacterController::breakHand);
    f.Field("clipStand", &CharacterController::clipStand);
    f.Field("clipWalkLeft", &CharacterController::clipWalkLeft);
    f.Field("clipWalkRight", &CharacterController::clipWalkRight);
    f.Field("clipWalkLeftR", &CharacterController::clipWalkLeftR);
    f.Field("clipWalkRightR", &CharacterController::clipWalkRightR);
    // Each of the four walk clips needs a twin under its own name plus this suffix: a book holder
    // that would play "walkLeft" plays "walkLeftBook".
    f.Field("clipBookSuffix", &CharacterController::clipBookSuffix);
}

// --- lifecycle ---

void CharacterController::Start() { init(); }

// The order matters: side and facing are settled first, standing comes next, and joining the
// battle comes last, because EnterStanding sets every walk clip's speed to 0 and would halt a walk
// the battle had just begun.
void CharacterController::init() {
    GameController* board = GameController::Instance.get();
    // Only left fighters are counted here, and OnDestroy takes one off for the same side only, so
    // the two must change together.
    if (isPlayer_Left && board) board->numCharacter += 1;

    if (std::optional<FighterSkin> s = skin()) speedAnim = SkinValues(*s).walkSpeed;

    isHit = false;
    SetBodyGravity(kGravityStanding);

    if (!isBattle) SubscribeSideEvents();
    isBattle = true;

    if (isPlayer_Left) {
        isFaceR = true;
    } else {
        // The parts are mirrored only for the right side; a left fighter is taken to be drawn
        // facing +x already, and just the flag is set.
        MirrorParts(true);
        isFaceR = false;
    }

    EnterStanding();

    // Nothing is pending yet, so this only subscribes the fourteen item handlers.
    RestartItemSearches();

    // The walk nudges are made when a turn or an approach starts them (Move_L / Move_R).
    BattleIfRunning();
}

void CharacterController::Update() {
    if (isDie) return;
    // The gate compares against the world clock instead of using Invoke, so the CancelInvoke in
    // Battle cannot drop it. The flag falls before the call, so one due time leads to one WaitHit.
    if (hitGatePending_ && world().clock().time >= hitGateDue_) {
        hitGatePending_ = false;
        WaitHit();
    }

    if (isAttack && Hip) {
        const engine::Vec2 from = Hip->transform().position().xy();
        const float d = RayDirection();
        // A melee weapon is tested before isWeapon, so a fighter with both flags set strikes at
        // meleeReach and does not aim.
        if (isStabbing) {
            if (engine::Physics2D::Linecast(from, from + engine::Vec2{d * meleeReach, 0}, EnemyMask()))
                OnMeleeContact();
        } else if (isWeapon) {
            // Only a left fighter's ray is tilted. With the tower values of StopMovePlayer
            // (weaponReach 100, limitY -30) and i at 1, a hip at (0, 0) casts to (100, -30); a
            // right fighter's ray stays level.
            const float dy = isPlayer_Left ? limitY : 0.0f;
            if (engine::Physics2D::Linecast(from, from + engine::Vec2{d * weaponReach, dy}, EnemyMask())) AimWeapon();
        } else if (engine::Physics2D::Linecast(from, from + engine::Vec2{d * meleeReach, 0}, EnemyMask())) {
            OnMeleeContact();
        }
    }

    // Written again every frame while riding, so any other code that sets these leg targets is
    // overruled at the next Update.
    if (isPetMounts) HoldRidingPose();
}

void CharacterController::HoldRidingPose() {
    // On a broom the pose follows the facing: the left upper leg is held at 70 facing right and at
    // -70 facing left.
    if (isBroom) {
        const float s = isFaceR ? 1.0f : -1.0f;
        SetTarget(UpLegLeft, 70 * s);
        SetTarget(UpLegRight, 60 * s);
        SetTarget(LowerLegLeft, -50 * s);
        SetTarget(LowerLegRight, -50 * s);
    } else if (!isCar) {
        // On other mounts the sign follows the team, not the facing, so a left rider keeps +40
        // even when turned about. A car gets no targets here; ResetPhysics freezes its rider's
        // legs instead.
        const float a = isPlayer_Left ? 40.0f : -40.0f;
        SetTarget(UpLegLeft, a);
        SetTarget(UpLegRight, a);
    }
}

void CharacterController::OnDestroy() {
    // The removal report: whatever removed the fighter, its side loses exactly one.
    if (reportedRemoval_) return;
    // Set before anything else, so a second call, even one made from within this one, reports
    // nothing more.
    reportedRemoval_ = true;
    // Comes before the check for the board, so the handlers are withdrawn even when there is no
    // GameController left to report to.
    WithdrawFromEvents();
    OffActionSound();
    GameController* board = GameController::Instance.get();
    if (!board) return;
    if (isPlayer_Left) {
        board->numCharacter -= 1;
        board->minus_Left(&gameObject(), 1);
    } else {
        board->minus_Right(&gameObject(), 1);
    }
}

// --- side events ---

void CharacterController::SubscribeSideEvents() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    // `this` is passed as the owner key that RemoveOwner looks up later; a handler added under
    // another key would outlive the fighter and call into a destroyed object.
    gm->m_StartAction_L.Add(this, [this] { Battle_L(); });
    gm->m_StartAction_R.Add(this, [this] { Battle_R(); });
    gm->m_FindStab_L.Add(this, [this] { WaitStab_L(); });
    gm->m_FindStab_R.Add(this, [this] { WaitStab_R(); });
    gm->m_FindGun_L.Add(this, [this] { WaitGun_L(); });
    gm->m_FindGun_R.Add(this, [this] { WaitGun_R(); });
    gm->m_FindArmor_L.Add(this, [this] { WaitArmor_L(); });
    gm->m_FindArmor_R.Add(this, [this] { WaitArmor_R(); });
    gm->m_FindShield_L.Add(this, [this] { WaitShield_L(); });
    gm->m_FindShield_R.Add(this, [this] { WaitShield_R(); });
    gm->m_FindPet_L.Add(this, [this] { WaitPet_L(); });
    gm->m_FindPet_R.Add(this, [this] { WaitPet_R(); });
    gm->m_FindHeadItem_L.Add(this, [this] { WaitHeadItem_L(); });
    gm->m_FindHeadItem_R.Add(this, [this] { WaitHeadItem_R(); });
    gm->m_FindBomb_L.Add(this, [this] { WaitBomb_L(); });
    gm->m_FindBomb_R.Add(this, [this] { WaitBomb_R(); });
}

// Covers both sides because each fighter subscribes to both: eight events a side, the start and
// seven items, sixteen in all. A new event added above must also appear in SideEvents to be
// withdrawn here.
void CharacterController::WithdrawFromEvents() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    for (bool left : {true, false})
        for (engine::Event* e : gm->SideEvents(left)) e->RemoveOwner(this);
}

// Clear drops the handlers of all fighters, not just this one's. Battle calls this on fighters of
// either side but clears the start event only on the side's own, which is why index 0 is left
// alone here.
void CharacterController::ClearItemEvents(bool left) {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    std::array<engine::Event*, 8> events = gm->SideEvents(left);
    // The side's start event comes first; the seven item events follow.
    for (size_t k = 1; k < events.size(); ++k) events[k]->Clear();
}

// --- helpers ---

BodyPart* CharacterController::PartOf(const engine::Ref<engine::Rigidbody2D>& part) {
    engine::Rigidbody2D* rb = part.get();
    return rb ? rb->GetComponent<BodyPart>() : nullptr;
}

void CharacterController::SetTarget(const engine::Ref<engine::Rigidbody2D>& part, float degrees) {
    if (BodyPart* b = PartOf(part)) b->targetRotation = degrees;
}

float CharacterController::Target(const engine::Ref<engine::Rigidbody2D>& part) {
    BodyPart* b = PartOf(part);
    // A missing part reads as 0, the same angle ResetAllBody writes, so the result cannot tell a
    // lost limb from one at rest.
    return b ? b->targetRotation : 0.0f;
}

// Returns copies of the references, so clearing a member during a walk over the list does not
// disturb it. Entries may be empty and need a check.
std::vector<engine::Ref<engine::Rigidbody2D>> CharacterController::AllParts() const {
    return {Head,   UpHandLeft, LowerHandLeft, LowerHandRight, UpHandRight, Chest,
            Belly,  Hip,      UpLegLeft,     LowerLegLeft,   LowerLegRight, UpLegRight};
}

// The first flag set wins: with isAndroid and isRagdoll both true the result is Robot. With none
// set, init keeps the given speedAnim and ChangeSpeed does nothing.
std::optional<FighterSkin> CharacterController::skin() const {
    if (isAndroid) return FighterSkin::Robot;
    if (isBamboo) return FighterSkin::Bamboo;
    if (isRagdoll) return FighterSkin::Human;
    if (isBone) return FighterSkin::Skeleton;
    return std::nullopt;
}

// ChangeSpeed subtracts from this base and not from the current speedAnim, so slowdowns do not add
// up: with a base of 1, taking 0.3 twice still leaves 0.7.
float CharacterController::SkinWalkSpeed() const {
    std::optional<FighterSkin> s = skin();
    return s ? SkinValues(*s).walkSpeed : 0.0f;
}

// FindEnemyStart collects its targets by this tag alone, so a fighter's object must carry the tag
// that matches isPlayer_Left or its own team will search for it.
const char* CharacterController::FighterTag(bool left) { return left ? "FighterL" : "FighterR"; }

// Writes an absolute scale, so repeating a call changes nothing. It leaves isFaceR untouched; the
// caller sets that, or FixFacing will judge the facing wrongly.
void CharacterController::MirrorParts(bool faceLeft) {
    const float sx = faceLeft ? -kBodyScale : kBodyScale;
    for (const auto& part : body)
        if (part) part->transform().SetLocalScale({sx, kBodyScale, kBodyScale});
}

// Separate from MirrorParts because a jetpack wearer's parts are not mirrored on a turn; the pack
// itself has scale 1, not kBodyScale.
void CharacterController::MirrorJetPack(bool faceLeft) {
    if (jetPack) jetPack->transform().SetLocalScale({faceLeft ? -1.0f : 1.0f, 1, 1});
}

void CharacterController::SetPartMass(const engine::Ref<engine::Rigidbody2D>& part, float kg) {
    if (part) part->SetMass(kg);
}

void CharacterController::EnterStanding() {
    engine::ClipPlayer* player = anim.get();
    if (!player) return;
    player->Rewind();
    player->Play(clipStand);
    // Both the plain and the book names are stopped, eight in all, since WalkClipPlaying takes any
    // of them with a nonzero speed for a walk in progress. The speeds stay 0 until PlayWalkClip
    // sets one again.
    for (const std::string* walk : {&clipWalkLeft, &clipWalkRight, &clipWalkLeftR, &clipWalkRightR}) {
        player->SetSpeed(*walk, 0);
        player->SetSpeed(*walk + clipBookSuffix, 0);
    }
}

}  // namespace game
