// The battle loop: battle start, the nearest-enemy search, the enemy check every 0.3 s, the
// approach with its walk clip and nudge, and the small pose, speed and physics resets.
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/core/game_manager.h"
#include "game/fighter/character_controller.h"

namespace game {

using engine::Ref;
using engine::Rigidbody2D;
using engine::Vec2;

void CharacterController::Battle_L() { Battle(true); }
void CharacterController::Battle_R() { Battle(false); }

void CharacterController::BattleIfRunning() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm || !gm->isBattle) return;
    if (isPlayer_Left) Battle_L();
    else Battle_R();
}

void CharacterController::SetBodyGravity(float scale) {
    for (const auto& part : body)
        if (part)
            if (auto* rb = part->GetComponent<Rigidbody2D>()) rb->SetGravityScale(scale);
}

// Every fighter receives both sides' starts: the start of side `left` clears that side's item
// events on every fighter and starts only the fighters of that side.
void CharacterController::Battle(bool left) {
    if (isDie) return;
    GameManager* gm = GameManager::Instance.get();
    if (isPlayer_Left == left) {
        if (gm) (left ? gm->m_StartAction_L : gm->m_StartAction_R).Clear();
        isBattle = true;
    }
    ClearItemEvents(left);
    if (isPlayer_Left != left) return;

    ResetAllBody();
    StopAllCoroutines();
    CancelInvoke();
    EndKick();  // its recovery was just cancelled
    CancelItemSearches();
    Invoke([this] { ResetFace_Weapon(); }, 0.1f);
    FindEnemyStart();
    isAttack = true;

    EnemyCheck(left);
    InvokeRepeating([this, left] { EnemyCheck(left); }, kCheckPeriod, kCheckPeriod);

    if (!left || !isPetMounts) Invoke([this] { OnActionSound(); }, 0.5f);
    if (isShield) SetTarget(LowerHandLeft, left ? 90.0f : -90.0f);
    if (!isStabbing && !isWeapon) {
        SetPartMass(UpHandRight, 0.6f);
        SetPartMass(LowerHandRight, 0.6f);
    }
}

void CharacterController::FindEnemyStart() {
    std::vector<Ref<engine::GameObject>>& list = isPlayer_Left ? playerR : playerL;
    int& closest = isPlayer_Left ? closestIndexR : closestIndexL;
    list.clear();
    for (engine::GameObject* o : world().FindGameObjectsWithTag(EnemyTag())) list.emplace_back(o);
    if (!Chest) return;

    // The enemy's second child stands for where it is; a target without one is skipped.
    const Vec2 own = Chest->transform().position().xy();
    float best = std::numeric_limits<float>::max();
    int found = -1;
    float foundX = 0;
    for (size_t k = 0; k < list.size(); ++k) {
        engine::GameObject* o = list[k].get();
        if (!o || o->transform().childCount() < 2) continue;
        const Vec2 p = o->transform().GetChild(1)->position().xy();
        const float dist = (p - own).length();
        if (dist < best) {
            best = dist;
            found = static_cast<int>(k);
            foundX = p.x;
        }
    }
    if (found < 0) return;
    closest = found;

    const bool enemyLeft = foundX <= own.x;
    const bool turned = enemyLeft == isFaceR;
    if (!isJetPack && !isBroom) MirrorParts(enemyLeft);
    MirrorJetPack(enemyLeft);
    isFaceR = !enemyLeft;
    HaveL = enemyLeft;
    HaveR = !enemyLeft;
    // Each walk clip walks one way: a fighter turned about while it walks (a battle restarted
    // after a swing, with the enemy now behind it) walks on the way it now faces, not in place.
    if (turned && !isJetPack && !isBroom && WalkClipPlaying())
        PlayWalkClip(WalkClip(enemyLeft), WalkClipSpeed(enemyLeft == isPlayer_Left));
}

bool CharacterController::WalkClipPlaying() const {
    const engine::ClipPlayer* player = anim.get();
    if (!player) return false;
    for (const std::string* walk : {&clipWalkLeft, &clipWalkRight, &clipWalkLeftR, &clipWalkRightR})
        for (const std::string& name : {*walk, *walk + clipBookSuffix})
            if (player->IsPlaying(name) && player->Speed(name) != 0) return true;
    return false;
}

void CharacterController::FindEnemyRayCast_L() {
    if (isPlayer_Left) EnemyCheck(true);
}

void CharacterController::FindEnemyRayCast_R() {
    if (!isPlayer_Left) EnemyCheck(false);
}

void CharacterController::EnemyCheck(bool left) {
    if (isDie || isPlayer_Left != left || !Hip) return;
    if (HaveR) i = left ? 1.0f : -1.0f;
    else if (HaveL) i = left ? -1.0f : 1.0f;

    const Sight sight = EnemyAhead();
    const bool seen = sight.hip || sight.low;
    StepOffEnemy(sight);

    if (!seen) {
        ResetAllBody();
        FindEnemyStart();
        if (ranged) StopHeldGun();
        else if (!isStabbing) FixFacing();
        StopAllCoroutines();
        OffActionSound();
        EnterStanding();
        isDetected = true;
        return;
    }
    if (!isDetected) return;
    ApproachEnemy();
    if (ranged) {
        FixFacing();
        StartHeldGun();
    }
    if (isStabbing) FixFacing();
    isDetected = false;
}

// The long sight line from the hip, and below it the band ahead down to the knee line: a
// machine, a beast or a car lower than the hip passes under the line, and so does a machine
// thrown up onto a rock or its back between the two heights. The band also holds a body the
// hip stands in, which a line cast from inside it does not report. Lower still, down to about
// a rock's height under the feet, only what is no fighter counts: a machine on the ground below
// the rock the fighter stands on, never an enemy lying on the ground.
CharacterController::Sight CharacterController::EnemyAhead() const {
    const Vec2 hip = Hip->transform().position().xy();
    const float reach = meleeReach * 200, d = RayDirection();
    Sight sight;
    sight.hip = static_cast<bool>(engine::Physics2D::Linecast(hip, hip + Vec2{reach * d, 0}, EnemyMask()));
    if (sight.hip) return sight;
    const auto band = [&](float top, float bottom) {
        return engine::Physics2D::OverlapBoxAll(hip + Vec2{reach / 2 * d, -(top + bottom) / 2}, {reach, bottom - top}, 0,
                                                EnemyMask());
    };
    sight.low = !band(0, lowSightDrop).empty();
    if (sight.low) return sight;
    for (const engine::Collider2D* c : band(lowSightDrop, unitSightDrop))
        if (!c->gameObject().GetComponentInParent<CharacterController>()) {
            sight.low = true;
            break;
        }
    return sight;
}

void CharacterController::ApproachEnemy() {
    if (!isJetPack && !isBroom) {
        for (const auto& part : body)
            if (part)
                if (auto* rb = part->GetComponent<Rigidbody2D>()) rb->SetGravityScale(1);
        if (LowerLegLeft) LowerLegLeft->SetGravityScale(10);
        if (LowerLegRight) LowerLegRight->SetGravityScale(10);
    }

    // Facing about: the held gun learns it now points backwards.
    if (isPlayer_Left && HaveL) {
        isFaceR = false;
        i = -1;
        SetHeldGunDirection(-1);
    } else if (!isPlayer_Left && HaveR) {
        isFaceR = true;
        i = -1;
        SetHeldGunDirection(-1);
    } else {
        SetHeldGunDirection(1);
    }

    if (isBookMagic && BookHasTargets()) {
        if (ranged) isAttack = true;
        return;
    }

    const bool enemyLeft = EnemyOnLeftForAim();
    // Quicker when the enemy is behind: toward its own side's edge.
    PlayWalkClip(WalkClip(enemyLeft), WalkClipSpeed(enemyLeft == isPlayer_Left));
    // Toward the enemy, whichever side the fighter is on.
    if (gameObject().activeInHierarchy()) StartWalkNudge(enemyLeft);
    if (ranged) isAttack = true;
}

const std::string& CharacterController::WalkClip(bool enemyLeft) const {
    if (isPlayer_Left) return enemyLeft ? clipWalkLeft : clipWalkRight;
    return enemyLeft ? clipWalkLeftR : clipWalkRightR;
}

// One rule for both sides, read from each side's own half: a bare -x or +x here would let one
// side's fighters outwalk their mirror images.
float CharacterController::WalkClipSpeed(bool quicker) const { return quicker ? speedAnim + kWalkClipBoost : speedAnim; }

void CharacterController::PlayWalkClip(const std::string& clip, float clipSpeed) {
    engine::ClipPlayer* player = anim.get();
    if (!player) return;
    const std::string name = isBookMagic ? clip + clipBookSuffix : clip;
    player->SetSpeed(name, clipSpeed);
    player->Play(name);
}

void CharacterController::FixFacing() {
    if (isPlayer_Left && !isFaceR && !HaveL) {
        MirrorParts(false);
        isFaceR = true;
    } else if (!isPlayer_Left && isFaceR && !HaveR) {
        MirrorParts(true);
        isFaceR = false;
    }
    if (isWeapon) ResetFace_Weapon();
}

engine::Routine CharacterController::WalkRoutine_L(float wait) { return WalkNudge(wait, -1); }
engine::Routine CharacterController::WalkRoutine_R(float wait) { return WalkNudge(wait, 1); }

engine::Routine CharacterController::WalkNudge(float wait, float direction) {
    for (;;) {
        co_await engine::WaitSeconds{wait};
        transform().Translate({direction * speed * engine::Time::deltaTime(), 0});
    }
}

void CharacterController::StartWalkNudge(bool leftward) {
    engine::RoutineHandle& handle = leftward ? Move_L : Move_R;
    StopCoroutine(handle);
    handle = StartCoroutine(leftward ? WalkRoutine_L(legWait) : WalkRoutine_R(legWait));
}

void CharacterController::FaceCharacter(bool faceLeft) {
    if (isDie) return;
    if (!isJetPack && !isBroom) MirrorParts(faceLeft);
    MirrorJetPack(faceLeft);
    isFaceR = !faceLeft;
    ResetFace_Weapon();
    if (isBookMagic) return;
    // Quicker when turned toward the other side's half.
    PlayWalkClip(WalkClip(faceLeft), WalkClipSpeed(faceLeft != isPlayer_Left));
    if (gameObject().activeInHierarchy()) StartWalkNudge(faceLeft);
}

void CharacterController::ThawAndResume() {
    if (isDie) return;
    if (isPlayer_Left) Battle_L();
    else Battle_R();
    Invoke([this] { ClearIce(); }, 3);
}

void CharacterController::ClearIce() { isIce = false; }

void CharacterController::ResetAllBody() {
    if (isBroom) return;
    if (!isWeapon) {
        if (!isShield) SetTarget(LowerHandLeft, 0);
        SetTarget(UpHandLeft, 0);
        SetTarget(UpHandRight, 0);
        SetTarget(LowerHandRight, 0);
    }
    if (!isPetMounts) {
        SetTarget(UpLegLeft, 0);
        SetTarget(UpLegRight, 0);
        SetTarget(LowerLegRight, 0);
        SetTarget(LowerLegLeft, 0);
    }
}

void CharacterController::ChangeSpeed(float amount) {
    if (skin()) speedAnim = SkinWalkSpeed() - amount;
}

void CharacterController::StopMove() {
    EnterStanding();
    StopCoroutine(Move_L);
    StopCoroutine(Move_R);
    Move_L = Move_R = 0;
}

void CharacterController::StopMovePlayer() {
    isTower = true;
    if (auto* player = gameObject().GetComponent<engine::ClipPlayer>()) player->SetEnabled(false);
    speed = 0;
    legWait = 0;
    speedAnim = 0;
    weaponReach = 100;
    limitY = -30;
    for (const Ref<Rigidbody2D>* leg : {&UpLegLeft, &LowerLegLeft, &UpLegRight, &LowerLegRight})
        if (*leg) (*leg)->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

void CharacterController::ResetPhysics() {
    if (std::optional<FighterSkin> s = skin()) {
        const SkinMasses m = SkinValues(*s).masses;
        SetPartMass(Head, m.head);
        SetPartMass(UpHandLeft, m.upHand);
        SetPartMass(UpHandRight, m.upHand);
        SetPartMass(LowerHandLeft, m.lowerHand);
        SetPartMass(LowerHandRight, m.lowerHand);
        SetPartMass(Chest, m.chest);
        SetPartMass(Belly, m.belly);
    }
    // Only while riding: a fighter thrown off keeps its mount's name but not its stiff arms.
    if (!petMounts || !isPetMounts) return;
    using C = CharacterController;
    for (PartBody arm : {&C::UpHandLeft, &C::LowerHandLeft, &C::UpHandRight, &C::LowerHandRight})
        HoldOnSeat(arm, engine::RigidbodyConstraints2D::FreezeAll);
    if (!isCar) return;
    for (PartBody leg : {&C::UpLegLeft, &C::LowerLegLeft, &C::UpLegRight, &C::LowerLegRight})
        HoldOnSeat(leg, engine::RigidbodyConstraints2D::FreezeAll);
}

}  // namespace game
