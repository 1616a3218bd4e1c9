// The end of a fighter (death, the limp body, removal 4 s later), the reset toward the side's
// forward direction, the hit-sound gate, the walk sound and broken limbs.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/hinge_joint.h"
#include "game/bodyparts/body_part.h"
#include "game/core/audio_manager.h"
#include "game/fighter/character_controller.h"

namespace game {

using engine::Ref;
using engine::Rigidbody2D;

void CharacterController::Die() {
    if (isDie) return;
    isDie = true;

    for (const Ref<Rigidbody2D>& part : AllParts())
        if (part)
            if (auto* hinge = part->GetComponent<engine::HingeJoint2D>()) hinge->SetUseLimits(true);

    // A corpse searches, turns and walks no more: every timer and routine of its own ends here.
    StopAllCoroutines();
    CancelInvoke();
    EndKick();
    hitGatePending_ = false;
    isAttack = false;

    if (ranged) StopHeldGunForGood();
    // Only this fighter's handlers leave the side events; the others stay subscribed.
    WithdrawFromEvents();

    // The torso folds: its welds give way to its hinges.
    for (const Ref<Rigidbody2D>* seg : {&Chest, &Belly, &Hip}) {
        if (!*seg) continue;
        if (auto* weld = (*seg)->GetComponent<engine::FixedJoint2D>()) weld->SetEnabled(false);
        if (auto* hinge = (*seg)->GetComponent<engine::HingeJoint2D>()) hinge->SetEnabled(true);
    }
    if (Hip) Hip->SetBodyType(engine::RigidbodyType2D::Dynamic);
    for (const Ref<Rigidbody2D>* p : {&Chest, &Belly, &Hip, &Head, &UpLegLeft, &UpLegRight, &LowerLegLeft,
                                      &LowerLegRight})
        if (*p) (*p)->SetConstraints(engine::RigidbodyConstraints2D::None);

    world().Destroy(&gameObject(), kRemoveDelay);
}

void CharacterController::ResetPlayer() { FaceCharacter(!isPlayer_Left); }

void CharacterController::HitSoundOn() {
    if (isDie || hitGatePending_) return;
    hitGatePending_ = true;
    hitGateDue_ = world().clock().time + kHitSoundGate;
}

void CharacterController::WaitHit() { isHit = false; }

namespace {
struct WalkSound {
    Ref<engine::AudioSource> AudioManager::*source;
    engine::AudioClipRef AudioManager::*clip;
};
std::optional<WalkSound> WalkSoundOf(std::optional<FighterSkin> s) {
    if (!s) return std::nullopt;
    switch (*s) {
        case FighterSkin::Human:
        case FighterSkin::Skeleton: return WalkSound{&AudioManager::wRagdoll, &AudioManager::walkRagdoll};
        case FighterSkin::Bamboo: return WalkSound{&AudioManager::wBamboo, &AudioManager::walkBamboo};
        case FighterSkin::Robot: return WalkSound{&AudioManager::wAndroid, &AudioManager::walkAndroid};
    }
    return std::nullopt;
}
// Human and skeleton share the walk loop; they are tested before bamboo and robot.
std::optional<FighterSkin> WalkSkin(const CharacterController& c) {
    if (c.isRagdoll || c.isBone) return FighterSkin::Human;
    if (c.isBamboo) return FighterSkin::Bamboo;
    if (c.isAndroid) return FighterSkin::Robot;
    return std::nullopt;
}
void PlayWalkLoop(const CharacterController& c, bool play) {
    std::optional<WalkSound> w = WalkSoundOf(WalkSkin(c));
    if (!w) return;
    // Stopping needs no sound service of its own: a removal while the scene closes makes none.
    AudioManager* audio = play ? &AudioManager::Instance() : c.world().FindObjectOfType<AudioManager>();
    if (audio) audio->PlayWalk((audio->*(w->source)).get(), audio->*(w->clip), play);
}
}  // namespace

void CharacterController::OnActionSound() {
    if (isPetMounts) return;
    PlayWalkLoop(*this, true);
}

void CharacterController::OffActionSound() { PlayWalkLoop(*this, false); }

// --- broken limbs ---

void CharacterController::BreakLimb(const Ref<Rigidbody2D>& part) {
    if (part)
        if (auto* hinge = part->GetComponent<engine::HingeJoint2D>()) hinge->SetEnabled(false);
    if (BodyPart* b = PartOf(part)) b->WaitOff();
    StopAllCoroutines();
}

void CharacterController::BreakArm(const Ref<Rigidbody2D>& part, bool right) {
    if (ranged) StopHeldGunForGood();
    if (right && stabbing) DisarmHeldMelee();
    breakHand = true;
    BreakLimb(part);
}

void CharacterController::Break_UpHand_L() { BreakArm(UpHandLeft, false); }
void CharacterController::Break_UpHand_R() { BreakArm(UpHandRight, true); }
void CharacterController::Break_LowHand_L() { BreakArm(LowerHandLeft, false); }
void CharacterController::Break_LowHand_R() { BreakArm(LowerHandRight, true); }
void CharacterController::Break_UpLeg_L() { BreakLimb(UpLegLeft); }
void CharacterController::Break_UpLeg_R() { BreakLimb(UpLegRight); }
void CharacterController::Break_LowLeg_L() { BreakLimb(LowerLegLeft); }
void CharacterController::Break_LowLeg_R() { BreakLimb(LowerLegRight); }

}  // namespace game
