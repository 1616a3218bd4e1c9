/*
 * Runs a machine from creation to removal: it finds enemies, starts the kind's repeating routine,
 * takes damage and reports its loss to the board. Awake starts the finder and hooks Battle to its
 * side's start event; Battle sets the timer whose calls RunRoutine hands to the kind's fire or
 * move method. Those methods need `Enemy`, which the finder fills, and call FindNearestEnemy for
 * the object to act on. A fatal hit stops the timers at once, while the object itself stays for a
 * while as a wreck.
 */
#include "game/machines/machine_manager.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/wheel_joint.h"
#include "game/core/data_ranges.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/player_data.h"

namespace game {

RB_COMPONENT(MachineManager) {
    f.Field("itemTypeMachine", &MachineManager::itemTypeMachine);
    f.Field("isStop", &MachineManager::isStop);
    f.Field("bullet_L", &MachineManager::bullet_L);
    f.Field("bullet_R", &MachineManager::bullet_R);
    f.Field("isLeft", &MachineManager::isLeft);
    f.Field("point", &MachineManager::point);
    f.Field("volleyPoint2", &MachineManager::volleyPoint2);
    f.Field("volleyPoint3", &MachineManager::volleyPoint3);
    f.Field("volleyPoint4", &MachineManager::volleyPoint4);
    f.Field("pSpawn", &MachineManager::pSpawn);
    f.Field("Damage", &MachineManager::Damage);
    f.Field("time", &MachineManager::time, ranges::kPace);
    f.Field("arrow", &MachineManager::arrow);
    f.Field("str", &MachineManager::str);
    f.Field("speed", &MachineManager::speed, engine::range::Between(0, 100));
    f.Field("effect", &MachineManager::effect);
    f.Field("blast", &MachineManager::blast);
    f.Field("anim", &MachineManager::anim);
    f.Field("fireState", &MachineManager::fireState);
    f.Field("farValue", &MachineManager::farValue, ranges::kReach);
    f.Field("health", &MachineManager::health, engine::range::kNonNegative);
    f.Field("audioShoot", &MachineManager::audioShoot);
    f.Field("soundMove", &MachineManager::soundMove);
    f.Field("soundShoot", &MachineManager::soundShoot);
    f.Field("isCannon", &MachineManager::isCannon);
    f.Field("animRobot", &MachineManager::animRobot);
    f.Field("walkClip", &MachineManager::walkClip);
    f.Field("isTower", &MachineManager::isTower);
    f.Field("layerPoint_L", &MachineManager::layerPoint_L);
    f.Field("layerPoint_R", &MachineManager::layerPoint_R);
    f.Field("blastRadius", &MachineManager::blastRadius, ranges::kReach);
    f.Field("arrow1", &MachineManager::arrow1);
    f.Field("arrow2", &MachineManager::arrow2);
    f.Field("arrow3", &MachineManager::arrow3);
    f.Field("arrow4", &MachineManager::arrow4);
    f.Field("layerPoint", &MachineManager::layerPoint);
    f.Field("trebuchetStone", &MachineManager::trebuchetStone);
    f.Field("Effect", &MachineManager::Effect);
}

namespace {
constexpr float kOwnTime = -1;  // stands for the machine's `time`
}

// For the rocket cart and the battle robot the period is the gap between shots or volleys, and
// `time` is the pause between bursts: their fire methods count the calls and, once the burst is
// full, restart the timer with `time` as its first delay. For the other kinds with a timer, `time`
// is the period itself.
MachineTimer TimerOf(MachineItemType kind) {
    using K = MachineItemType;
    switch (kind) {
        case K::Ballista:
        case K::Cannon:
        case K::Tank:
        case K::Drone:
        case K::RobotBomb: return {true, 1, kOwnTime};
        case K::Trebuchet: return {true, 0.5f, kOwnTime};
        case K::RocketCart: return {true, 1, 1};
        case K::BattleRobot: return {true, kOwnTime, 0.1f};
        // These kinds get no timer, so Battle starts nothing for them.
        case K::Trap:
        case K::LandMine:
        case K::Dragon: return {};
    }
    return {};
}

MachineDrive DriveOf(MachineItemType kind) {
    using K = MachineItemType;
    switch (kind) {
        case K::Cannon:
        case K::RocketCart: return MachineDrive::OneWheel;
        case K::Ballista:
        case K::Trebuchet: return MachineDrive::TwoWheels;
        case K::Tank:
        case K::BattleRobot: return MachineDrive::AllWheels;
        // The drone and the robot bomb end up here because their routines set the position
        // directly; StartDrive does nothing for None.
        default: return MachineDrive::None;
    }
}

// --- lifecycle ---

void MachineManager::Awake() {
    // The wheel joints of the machine's own object, in template order.
    wheel_Tank.clear();
    for (engine::WheelJoint2D* w : gameObject().GetComponents<engine::WheelJoint2D>()) wheel_Tank.emplace_back(w);
    // With too few joints these refs stay empty, and ApplyMotor passes over them.
    if (!wheel_Tank.empty()) wheelL = wheel_Tank[0];
    if (wheel_Tank.size() > 1) wheelR = wheel_Tank[1];

    animationEvents().On("ActionAnim", [this] { ActionAnim(); });
    numBullet = 0;
    if (GameManager* gm = GameManager::Instance.get()) {
        (isLeft ? gm->m_StartAction_L : gm->m_StartAction_R).Add(this, [this] { Battle(); });
        // A machine created in mid-battle starts at once instead of waiting for the start event.
        // Should the event still come, the counter in Battle ignores it.
        if (gm->isBattle) Battle();
    }
    StartFinder();
    if (itemTypeMachine == MachineItemType::RobotBomb && animRobot) {
        animRobot->SetSpeed(walkClip, 1);
        animRobot->Play(walkClip);
    }
}

// The board's list is looked up here and again in OnDestroy, so a machine found at either moment
// is counted off.
void MachineManager::Start() { registered_ = Registered(); }

bool MachineManager::Registered() const {
    const GameController* board = GameController::Instance.get();
    if (!board) return false;
    const auto& list = isLeft ? board->listObject_Left : board->listObject_Right;
    return std::any_of(list.begin(), list.end(), [this](const auto& o) { return o.get() == &gameObject(); });
}

void MachineManager::OnDestroy() {
    // One report per machine, only for a unit the board counts, and only while there is a board.
    if (reported_) return;
    GameController* board = GameController::Instance.get();
    if (!board || !(registered_ || Registered())) return;
    reported_ = true;
    if (isLeft) board->minus_Left(&gameObject(), 1);
    else board->minus_Right(&gameObject(), 1);
}

// The rocket cart and the battle robot call CancelInvoke to end a burst, which drops this timer
// too, so they must start it again afterwards.
void MachineManager::StartFinder() {
    InvokeRepeating([this] { FindEnemy(); }, kFinderFirst, kFinderPeriod);
}

void MachineManager::StartRoutineTimer(float first) {
    const MachineTimer t = TimerOf(itemTypeMachine);
    if (!t.any) return;
    // A cannon with a `time` of 3 fires its first call 1 s after the start, then one every 3 s.
    const float period = t.period == kOwnTime ? time : t.period;
    // A machine with no period of its own still steps once per frame, never in a busy loop.
    InvokeRepeating([this] { RunRoutine(); }, first, std::max(period, 1.0f / 60.0f));
}

void MachineManager::Battle() {
    if (isDie) return;
    ++i;
    // Only the first start sets a timer; a second one would run the routine twice as often.
    if (i > 1) return;
    const MachineTimer t = TimerOf(itemTypeMachine);
    if (t.any) StartRoutineTimer(t.first == kOwnTime ? time : t.first);
}

void MachineManager::RunRoutine() {
    if (isDie) return;
    using K = MachineItemType;
    switch (itemTypeMachine) {
        case K::Ballista: FireBallista(); break;
        case K::Trebuchet: FireTrebuchet(); break;
        case K::Cannon: FireCannon(); break;
        case K::RocketCart: FireRocketCart(); break;
        case K::Tank: FireTank(); break;
        case K::BattleRobot: FireBattleRobot(); break;
        case K::Drone: MoveDrone(); break;
        case K::RobotBomb: MoveRobot(); break;
        default: break;
    }
}

// --- enemies ---

void MachineManager::FindEnemy() {
    // An enemy once found is kept even if another comes nearer; the tag is looked up again only
    // when the ref is empty.
    if (!Enemy && !str.empty()) Enemy = world().FindWithTag(str);
}

engine::Transform* MachineManager::FindNearestEnemy() {
    // Run has to come first, as Aim reads what this search found. An empty tag counts as no enemy.
    if (str.empty() || !enemies.Run(world(), str, transform().position())) return nullptr;
    return enemies.Aim();
}

bool MachineManager::NearestInRange() {
    const engine::Transform* aim = FindNearestEnemy();
    // At a `farValue` of 20, a distance of 19.9 is in range and exactly 20 is not.
    return aim && (aim->position() - transform().position()).length() < farValue;
}

// --- damage and destruction ---

void MachineManager::TakeDamage(int amount) {
    // The wreck can still be hit until it is removed; without this check each hit would attach
    // another wreck effect.
    if (isDie) return;
    health -= static_cast<float>(amount);
    // Exactly 0 survives: with 10 health a hit of 10 leaves the machine standing, and one more
    // point destroys it.
    if (health < 0) {
        DestroyMachine();
        isDie = true;
    }
}

void MachineManager::DestroyMachine() {
    // The object outlives this call by `kRemoveAfter` seconds, so its timers and routines must end
    // here or the wreck would go on firing and driving.
    CancelInvoke();
    StopAllCoroutines();
    // A stopped Drive never reaches its own reset of the handle.
    drive_ = 0;
    for (auto& w : wheel_Tank)
        if (w) w->SetEnabled(false);
    // The reload that would show the arrow again was cancelled above, so it stays hidden.
    if (itemTypeMachine == MachineItemType::Ballista) Hide(arrow);
    Spawn_Topping(Effect);
    // OnDestroy runs with the removal, so the board's count drops then and not at the fatal hit.
    world().Destroy(&gameObject(), kRemoveAfter);
}

void MachineManager::Spawn_Topping(const engine::TemplateRef& t) {
    if (!t) return;
    const engine::Vec3 at = transform().position() + engine::Vec3{0, -1, 0};
    engine::GameObject& copy = world().Instantiate(*t.get(), at, t.get()->root().euler);
    // As a child, the wreck effect goes when the machine does. Its scale is set after parenting
    // because a local scale is relative to the parent.
    copy.transform().SetParent(&transform(), true);
    copy.transform().SetLocalScale({1, 1, 1});
}

void MachineManager::SpawnEffect(const engine::TemplateRef& t, engine::Vec3 at) {
    if (!t) return;
    world().Destroy(&world().Instantiate(*t.get(), at, {}), kEffectLife);
}

// --- sounds ---

void MachineManager::AudioShoot() {
    if (PlayerData::SoundOn() && audioShoot) audioShoot->Play();
    // The blast is a visual effect, so it appears even with the sound switched off.
    if (isCannon && point) SpawnEffect(blast, point->transform().position());
}

void MachineManager::AudioPanShoot() {
    if (!PlayerData::SoundOn() || !audioShoot) return;
    // Shooting and moving share one audio source, so each sets its own clip before playing.
    audioShoot->SetClip(soundShoot);
    audioShoot->Play();
}

void MachineManager::AudioPanMove() {
    if (!PlayerData::SoundOn() || !audioShoot) return;
    audioShoot->SetClip(soundMove);
    audioShoot->Play();
}

// Many kinds lack some of these parts; the check here and in Show lets callers pass an empty ref.
void MachineManager::Hide(engine::Ref<engine::GameObject>& o) const {
    if (o) o->SetActive(false);
}
void MachineManager::Show(engine::Ref<engine::GameObject>& o) const {
    if (o) o->SetActive(true);
}

}  // namespace game
