// Attacks: the fighter poses its ragdoll when an attack ray meets an enemy. Blows land through
// the body parts' own contacts; this only sets targets, masses and pushes, plays the swing
// sound and times the next attack. R[a, b) below is a whole number drawn from [a, b).
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "game/bodyparts/part_tags.h"
#include "game/fighter/character_controller.h"

namespace game {

using engine::Ref;
using engine::Rigidbody2D;

// Swing poses: R[lo, hi) per arm part, drawn in this order.
struct ArmPose {
    int upRight[2], lowRight[2], upLeft[2], lowLeft[2];
};

namespace {
int Draw(int lo, int hi) { return engine::Rand().Range(lo, hi); }

constexpr ArmPose kPunchRight{{90, 110}, {110, 120}, {30, 70}, {110, 120}};
constexpr ArmPose kPunchLeft{{-110, -90}, {-120, -110}, {-70, -30}, {-120, -110}};
constexpr ArmPose kBladeRight{{40, 160}, {60, 160}, {30, 70}, {110, 120}};
constexpr ArmPose kBladeLeft{{-160, -40}, {-160, -60}, {-80, -30}, {-100, -60}};
}  // namespace

void CharacterController::OnMeleeContact() {
    if (isStabbing || !isWeapon) {
        ResetAllBody();
        if (EnemyOnLeftForAim()) MeleeSwing_L();
        else MeleeSwing_R();
    }
    isAttack = false;
}

void CharacterController::MeleeSwing_L() { MeleeSwing(true); }
void CharacterController::MeleeSwing_R() { MeleeSwing(false); }

bool CharacterController::MeleeRayHits() const {
    if (!Hip) return false;
    const engine::Vec2 from = Hip->transform().position().xy();
    return static_cast<bool>(
        engine::Physics2D::Linecast(from, from + engine::Vec2{RayDirection() * meleeReach, 0}, EnemyMask()));
}

// Draws a target from R[lo, hi); written only when `write` (a shield keeps its arm).
void CharacterController::PoseRange(const Ref<Rigidbody2D>& part, int lo, int hi, bool write) {
    const int a = Draw(lo, hi);
    if (write) SetTarget(part, static_cast<float>(a));
}

// The left arm's draws are made all the same while a shield holds it.
void CharacterController::PoseArms(const ArmPose& pose) {
    const bool leftArm = !isShield;
    PoseRange(UpHandRight, pose.upRight[0], pose.upRight[1]);
    PoseRange(LowerHandRight, pose.lowRight[0], pose.lowRight[1]);
    PoseRange(UpHandLeft, pose.upLeft[0], pose.upLeft[1], leftArm);
    PoseRange(LowerHandLeft, pose.lowLeft[0], pose.lowLeft[1], leftArm);
}

// The punch (and throw) pose toward the known enemy side; nothing when neither is known.
void CharacterController::BarePose(bool enemyRight, bool enemyLeft) {
    if (enemyRight) PoseArms(kPunchRight);
    else if (enemyLeft) PoseArms(kPunchLeft);
}

void CharacterController::MeleeSwing(bool recoverLeft) {
    const bool hits = MeleeRayHits();
    if (isStabbing) {
        if (!HeldMeleeIsUngripped() && hits) {
            if (HaveR) PoseArms(kBladeRight);
            else if (HaveL) PoseArms(kBladeLeft);
            if (!isPetMounts && Draw(0, 5) == 4) Jump();
            AudioManagerStab();
        }
    } else {
        if (hits) {
            BarePose(HaveR, HaveL);
            if (!isPetMounts) {
                const int k = Draw(0, 5);
                if (k == 3) {
                    Jump();
                } else if (k == 2) {
                    if (HaveR) {
                        PoseRange(UpLegRight, 80, 90);
                        PoseRange(LowerLegRight, 60, 70);
                    } else if (HaveL) {
                        PoseRange(UpLegRight, -90, -80);
                        PoseRange(LowerLegRight, -70, -60);
                    }
                    // A light kicking leg, free of the clip, follows its targets at once.
                    SetPartMass(UpLegRight, 0.6f);
                    SetPartMass(LowerLegRight, 0.6f);
                    if (anim) anim->SetEnabled(false);
                    StartKick();
                }
            }
        }
        if (HeldRangedClass() == RangedClass::Thrown) BarePose(HaveR, HaveL);
    }
    Invoke([this, recoverLeft] { RecoverSwing(recoverLeft); }, speed_Stabbing2);
}

void CharacterController::Jump() {
    if (Belly) Belly->AddForce(transform().up() * force, engine::ForceMode2D::Impulse);
}

void CharacterController::RecoverSwing_L() { RecoverSwing(true); }
void CharacterController::RecoverSwing_R() { RecoverSwing(false); }

// The kicking foot hurts only while it kicks: it carries the kick's blow tag from the kick to
// the recovery (or to whatever ends the swing sooner: a battle restart, a freeze, death). Feet
// that merely touch while walking or standing hurt nobody.
void CharacterController::StartKick() {
    EndKick();
    const std::string& blow = PartTags::For(!isPlayer_Left).kick;
    // The lower leg and its sole, which hangs below it with a collider of its own.
    for (engine::GameObject* o : {LowerLegRight ? &LowerLegRight->gameObject() : nullptr, LegRight.get()}) {
        if (!o) continue;
        kickTags_.emplace_back(o, o->tag());
        o->SetTag(blow);
    }
}

void CharacterController::EndKick() {
    for (auto& [part, tag] : kickTags_)
        if (part) part->SetTag(tag);
    kickTags_.clear();
}

void CharacterController::RecoverSwing(bool left) {
    EndKick();
    SetPartMass(UpLegRight, 8);
    SetPartMass(LowerLegRight, 6);
    SetPartMass(UpLegLeft, 8);
    SetPartMass(LowerLegLeft, 6);
    if (anim) anim->SetEnabled(true);
    const float a = left ? -10.0f : 10.0f;
    SetTarget(UpHandRight, a);
    SetTarget(LowerHandRight, a);
    if (!isShield) {
        SetTarget(UpHandLeft, a);
        SetTarget(LowerHandLeft, a);
    }
    Invoke([this] { ThawAndResume(); }, speed_Stabbing);
}

void CharacterController::AudioManagerStab() {
    if (stabbing && !HeldMeleeIsUngripped()) PlayHeldMeleeSwing();
}

void CharacterController::AimWeapon() {
    if (!isWeapon || isStabbing) {
        isAttack = false;
        return;
    }
    ResetAllBody();
    const bool enemyLeft = EnemyOnLeftForAim();
    auto rightArm = [this](float a) {
        SetTarget(UpHandRight, a);
        SetTarget(LowerHandRight, a);
    };
    auto leftArm = [this](float a) {
        SetTarget(UpHandLeft, a);
        SetTarget(LowerHandLeft, a);
    };
    if (isDouble) {
        // A right fighter aiming left holds its right arm at -90, not -95.
        if (isPlayer_Left) {
            rightArm(HaveL ? -95.0f : 95.0f);
            leftArm(HaveL ? -85.0f : 85.0f);
        } else {
            rightArm(HaveR ? 95.0f : -90.0f);
            leftArm(HaveR ? 85.0f : -85.0f);
        }
        isAttack = false;
    }
    if (!ranged) return;

    auto towerPose = [this] {
        SetTarget(UpHandLeft, -10);
        SetTarget(UpHandRight, -60);
        SetTarget(LowerHandLeft, 30);
        SetTarget(LowerHandRight, 20);
    };
    const RangedClass kind = HeldRangedClass();
    if (kind == RangedClass::Pistol) rightArm(enemyLeft ? -90.0f : 90.0f);
    else if (isTower) towerPose();
    if (kind == RangedClass::Thrown) rightArm(enemyLeft ? -120.0f : 120.0f);
    else if (isTower) towerPose();
    if (kind == RangedClass::Bow) {
        if (isPlayer_Left) rightArm(HaveL ? -90.0f : (isTower ? 60.0f : 90.0f));
        else rightArm(HaveR ? 90.0f : -90.0f);
    } else if (isTower) {
        towerPose();
    }

    StartHeldGun();
    Invoke([this] { ThrowFollowThrough(); }, 1);
    isAttack = false;
}

void CharacterController::ThrowFollowThrough() {
    StopAllCoroutines();
    if (!ranged || HeldRangedClass() != RangedClass::Thrown) return;
    if (!HaveL && !HaveR) ResetPlayer();
    if (EnemyOnLeftForAim()) MeleeSwing_L();
    else MeleeSwing_R();
    isWeapon = false;
}

}  // namespace game
