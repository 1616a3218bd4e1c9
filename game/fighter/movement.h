#pragma once
// The keyboard rig: one ragdoll driven from the keyboard, apart from the battle (nothing calls
// it, it hears no event, it reports to no one). Every frame:
//   horizontal axis held   a step right or left (below), with the walk clip
//   G                      the attack clip, held on its first frame for 0.2 s
//   K / L                  every object of `body` mirrored (-1, 1, 1) / unmirrored (1, 1, 1)
//   P / O                  the rifle gripped in both hands (HoldRifle) / let go (DropRifle)
// HoldAxe and DropAxe grip the axe in the right hand and let it go; the scene binds them (and Attack)
// to its own keys or buttons through the interface calls of the same names.
//
// A step pushes one leg along the axis at once and the other `legWait` later. One step runs at
// a time: while the axis is held the next step starts once the last one has ended, so the
// pushes keep a steady pace instead of piling up one routine per frame. The walk clip's gait
// carries most of the way, so stepping left may play a gait of its own (`walkLeftClip`), and
// letting go of the axis stops the gait, so the ragdoll stops.
// An item already held is not gripped again, so it never gets a second set of joints; a
// release with nothing held changes nothing.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/ui_call.h"

namespace game {

class Movement : public engine::Component, public engine::ui::UiCallReceiver {
public:
    // --- template: designer values and references ---
    engine::Ref<engine::GameObject> leftLeg, rightLeg;
    engine::Ref<engine::Rigidbody2D> leftLegRB, rightLegRB;  // found on the legs at start
    engine::Ref<engine::Animator> anim;                      // found on the rig at start; unused
    float speed = 2;       // step force factor
    float jumpHeight = 2;  // unused
    float legWait = 0.5f;  // seconds between the two pushes of a step
    std::vector<engine::Ref<engine::GameObject>> body;  // what K and L mirror
    engine::Ref<engine::ClipPlayer> animTest;           // all of the rig's animation
    engine::Ref<engine::GameObject> rifle, axe;
    engine::Ref<engine::GameObject> pointRifle, pointAxe;  // where each goes when gripped
    engine::Ref<engine::Rigidbody2D> UpHandR, UpHandL, lowerHandR, lowerHandL;
    engine::Ref<engine::Rigidbody2D> UpLegR, UpLegL, lowerLegR, lowerLegL;
    engine::Ref<engine::FixedJoint2D> rightHandWeld;  // the newest joint to the right lower arm
    engine::Ref<engine::FixedJoint2D> leftHandWeld;  // the newest joint to the left lower arm
    std::string walkClip = "walk";  // the gait; stepping right plays it
    std::string walkLeftClip;       // the gait stepping left; empty: the walk clip
    std::string attackClip = "attack";

    static constexpr float kClipHold = 0.2f;   // a clip held on its first frame before it plays
    static constexpr float kWalkSpeed = 0.3f;  // playback speed of the walk clip
    static constexpr float kShowRifleDelay = 0.1f;
    static constexpr float kAxeWait = 0.1f;    // between the passes of the axe grip
    static constexpr float kPushPerSpeed = 1000;  // a push is speed x this x the frame's duration

    void Awake() override;
    void Start() override;
    void Update() override;

    // --- operations ---
    void HoldRifle();
    void DropRifle();
    void HoldAxe();
    void DropAxe();
    void Attack();

    // --- timed routines (movement_routines.cpp) ---
    // Created here and handed to the scheduler by their starters below.
    engine::Routine StepLeft(float seconds);
    engine::Routine StepRight(float seconds);
    engine::Routine AttachAxe(float vaTimer);
    // Starts a step unless one is under way; true when it started.
    bool StartStep(bool right);
    bool stepping() const;
    // Starts the axe grip routine with its pass counter at `vaTimer`.
    void GripAxe(float vaTimer);

    bool holdsRifle() const;
    bool holdsAxe() const;
    // One line for a run's summary: where the rig is, its facing and what it holds.
    std::string Describe() const;

private:
    void Walk();
    void StopWalk();
    const std::string& LeftWalkClip() const { return walkLeftClip.empty() ? walkClip : walkLeftClip; }
    void AttackKey();
    void MirrorBody() { Mirror(-1); }
    void UnmirrorBody() { Mirror(1); }
    void Mirror(float x);
    void ResumeWalk();
    void PlayWalk(const std::string& clip);
    void ShowRifle();
    void Push(engine::Rigidbody2D* leg, float direction) const;
    void PlayHeld(const std::string& clip);

    engine::RoutineHandle step_ = 0;
};

}  // namespace game
