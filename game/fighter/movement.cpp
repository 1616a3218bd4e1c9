/*
 * Drives a ragdoll rig from the keyboard and from UI calls: it walks, strikes, mirrors its body,
 * and takes up or drops a rifle and an axe. Awake ties the UI calls to their actions, Start finds
 * the leg bodies and the animator, and Update handles the walk before it reads the action keys. A
 * walk has two halves that run side by side, a clip on animTest and a step coroutine whose handle
 * is step_. Whether a weapon is held is asked of hands::Holds each time, so no flag has to be kept
 * in step with the welds.
 */
#include "game/fighter/movement.h"

#include <cstdio>
#include <utility>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "game/fighter/character_controller.h"
#include "game/fighter/hand_welds.h"

namespace game {

// The strings are the registered names, separate from the C++ members, so renaming a member alone
// leaves its registered name as it was.
RB_COMPONENT(Movement) {
    f.Field("leftLeg", &Movement::leftLeg);
    f.Field("rightLeg", &Movement::rightLeg);
    f.Field("speed", &Movement::speed);
    f.Field("jumpHeight", &Movement::jumpHeight);
    f.Field("legWait", &Movement::legWait);
    f.Field("body", &Movement::body);
    f.Field("animTest", &Movement::animTest);
    f.Field("rifle", &Movement::rifle);
    f.Field("axe", &Movement::axe);
    f.Field("pointRifle", &Movement::pointRifle);
    f.Field("pointAxe", &Movement::pointAxe);
    f.Field("UpHandR", &Movement::UpHandR);
    f.Field("UpHandL", &Movement::UpHandL);
    f.Field("lowerHandR", &Movement::lowerHandR);
    f.Field("lowerHandL", &Movement::lowerHandL);
    f.Field("UpLegR", &Movement::UpLegR);
    f.Field("UpLegL", &Movement::UpLegL);
    f.Field("lowerLegR", &Movement::lowerLegR);
    f.Field("lowerLegL", &Movement::lowerLegL);
    f.Field("walkClip", &Movement::walkClip);
    f.Field("walkLeftClip", &Movement::walkLeftClip);
    f.Field("attackClip", &Movement::attackClip);
}

namespace {
constexpr const char* kAxis = "Horizontal";
}

void Movement::Awake() {
    uiCalls().On("HoldRifle", [this] { HoldRifle(); });
    uiCalls().On("DropRifle", [this] { DropRifle(); });
    uiCalls().On("HoldAxe", [this] { HoldAxe(); });
    uiCalls().On("DropAxe", [this] { DropAxe(); });
    uiCalls().On("Attack", [this] { Attack(); });
}

void Movement::Start() {
    // A leg that is unset or has no rigid body leaves an empty reference, which Describe skips.
    leftLegRB.reset(leftLeg ? leftLeg->GetComponent<engine::Rigidbody2D>() : nullptr);
    rightLegRB.reset(rightLeg ? rightLeg->GetComponent<engine::Rigidbody2D>() : nullptr);
    anim.reset(GetComponent<engine::Animator>());
}

void Movement::Update() {
    Walk();
    struct KeyAction {
        engine::KeyCode key;
        void (Movement::*act)();
    };
    static constexpr KeyAction kKeys[] = {
        {engine::KeyCode::G, &Movement::AttackKey}, {engine::KeyCode::K, &Movement::MirrorBody},
        {engine::KeyCode::L, &Movement::UnmirrorBody}, {engine::KeyCode::P, &Movement::HoldRifle},
        {engine::KeyCode::O, &Movement::DropRifle}};
    // GetKeyDown answers only on the frame of the press, so a key kept down acts once.
    for (const KeyAction& k : kKeys)
        if (engine::Input::GetKeyDown(k.key)) (this->*k.act)();
}

// The axis picks the way; a step already under way finishes before the next one starts.
void Movement::Walk() {
    if (engine::Input::GetAxisRaw(kAxis) == 0) {
        StopWalk();
        return;
    }
    // Leaving here during a step also keeps the clip from being restarted every frame; a change of
    // direction waits until the step has ended.
    if (stepping()) return;
    const bool right = engine::Input::GetAxis(kAxis) > 0;
    if (right) {
        // To the right the clip is first frozen for kClipHold and then set going by ResumeWalk; to
        // the left it runs at once. The step below starts without waiting in both cases.
        PlayHeld(walkClip);
        Invoke([this] { ResumeWalk(); }, kClipHold);
    } else {
        PlayWalk(LeftWalkClip());
    }
    StartStep(right);
}

// The gait would carry the ragdoll on by itself: once the axis is let go the legs settle in the
// gait's first pose, both feet down, and the clip stops.
void Movement::StopWalk() {
    engine::ClipPlayer* clips = animTest.get();
    if (!clips) return;
    for (const std::string* clip : {&std::as_const(walkClip), &LeftWalkClip()}) {
        if (!clips->IsPlaying(*clip)) continue;
        // Sample applies the pose at time 0 and so must come after SetTime and before Stop.
        clips->SetTime(*clip, 0);
        clips->Sample();
        clips->Stop(*clip);
    }
}

// Returns true only when a new step began: a running step, an inactive object or a zero handle
// gives false.
bool Movement::StartStep(bool right) {
    if (stepping() || !gameObject().activeInHierarchy()) return false;
    step_ = StartCoroutine(right ? StepRight(legWait) : StepLeft(legWait));
    return step_ != 0;
}

bool Movement::stepping() const { return IsCoroutineRunning(step_); }

void Movement::GripAxe(float vaTimer) {
    if (gameObject().activeInHierarchy()) StartCoroutine(AttachAxe(vaTimer));
}

// The key freezes the clip at its start and lets it go after kClipHold; the UI's "Attack" calls
// Attack directly, without that pause.
void Movement::AttackKey() {
    PlayHeld(attackClip);
    Invoke([this] { Attack(); }, kClipHold);
}

// Sets the whole local scale instead of multiplying it, so repeating the same x changes nothing; y
// and z become 1.
void Movement::Mirror(float x) {
    for (const auto& o : body)
        if (o) o->transform().SetLocalScale({x, 1, 1});
}

// Speed 0 keeps the clip playing without advancing. It stays frozen until PlayWalk or Attack gives
// that clip a speed again.
void Movement::PlayHeld(const std::string& clip) {
    engine::ClipPlayer* clips = animTest.get();
    if (!clips) return;
    clips->Rewind();
    clips->Play(clip);
    clips->SetSpeed(clip, 0);
}

void Movement::ResumeWalk() {
    if (engine::Input::GetAxisRaw(kAxis) != 0) PlayWalk(walkClip);  // let go meanwhile: it stays
}

void Movement::PlayWalk(const std::string& clip) {
    if (engine::ClipPlayer* clips = animTest.get()) {
        clips->SetSpeed(clip, kWalkSpeed);
        clips->Play(clip);
    }
}

void Movement::Attack() {
    if (engine::ClipPlayer* clips = animTest.get()) {
        clips->SetSpeed(attackClip, 1);
        clips->Play(attackClip);
    }
}

// --- the rifle ---

bool Movement::holdsRifle() const { return rifle && hands::Holds(*rifle, lowerHandL.get(), lowerHandR.get()); }

// Hidden while it is moved into the hands and welded, shown a moment later in a firing stance.
void Movement::HoldRifle() {
    engine::GameObject* rifle = this->rifle.get();
    // A rifle already in the hands is left alone, so a repeated call adds no further welds and
    // does not hide it again.
    if (!rifle || holdsRifle()) return;
    rifle->SetActive(false);
    CharacterController::SetTarget(UpLegL, 25);
    CharacterController::SetTarget(UpLegR, -10);
    CharacterController::SetTarget(lowerLegR, -10);
    if (lowerHandR) rightHandWeld = hands::Weld(*rifle, *lowerHandR);
    if (lowerHandL) leftHandWeld = hands::Weld(*rifle, *lowerHandL);
    if (pointRifle) rifle->transform().SetPosition(pointRifle->transform().position().xy());
    Invoke([this] { ShowRifle(); }, kShowRifleDelay);
}

// Does not ask whether the rifle is still held, so one dropped during the delay is shown as well.
void Movement::ShowRifle() {
    if (rifle) rifle->SetActive(true);
}

// The stance stays and the rifle drops where it is.
void Movement::DropRifle() {
    if (rifle) hands::Release(*rifle, lowerHandL.get(), lowerHandR.get());
}

// --- the axe ---

bool Movement::holdsAxe() const { return axe && hands::Holds(*axe, lowerHandL.get(), lowerHandR.get()); }

// The axe is placed and turned at pointAxe before the grip coroutine starts; without that point it
// is gripped from where it lies. On an inactive object it is still moved, but GripAxe starts
// nothing.
void Movement::HoldAxe() {
    engine::GameObject* axe = this->axe.get();
    if (!axe || holdsAxe()) return;
    if (pointAxe) {
        const engine::Transform& at = pointAxe->transform();
        axe->transform().SetPosition(at.position().xy());
        axe->transform().SetRotation(at.angle());
    }
    GripAxe(0);
}

void Movement::DropAxe() {
    if (axe) hands::Release(*axe, lowerHandL.get(), lowerHandR.get());
}

// x is the mean over the legs that have a body: legs at 1.0 and 2.0 give 1.50, a single leg gives
// its own x, and none gives 0.00. Facing is read from the first body part alone, where a negative
// x scale means left.
std::string Movement::Describe() const {
    float x = 0;
    int legs = 0;
    for (const engine::Rigidbody2D* leg : {leftLegRB.get(), rightLegRB.get()})
        if (leg) x += leg->position().x, ++legs;
    const bool left = !body.empty() && body.front() && body.front()->transform().localScale().x < 0;
    char line[160];
    std::snprintf(line, sizeof line, "rig: x=%.2f facing=%s rifle=%s axe=%s", legs ? x / legs : 0.0f,
                  left ? "left" : "right", holdsRifle() ? "held" : "loose", holdsAxe() ? "held" : "loose");
    return line;
}

}  // namespace game
