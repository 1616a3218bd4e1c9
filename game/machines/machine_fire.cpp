// The fire routines of the shooting machines. Each call looks at the nearest enemy: within
// range it fires, out of range it sets the machine driving toward the enemy. The delayed steps
// (reloads, the rocketCart's further arrows) are the machine's own timers, so its destruction ends
// them with everything else and no late step ever acts for a wreck.
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/template_library.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/physics_system.h"
#include "game/machines/machine_aim.h"
#include "game/machines/machine_manager.h"
#include "game/weapons/thrown/arrow_ballista.h"

namespace game {

namespace {
constexpr float kRocketCartGap = 0.2f;      // between the arrows of a volley
constexpr float kReloadBallista = 1;
constexpr float kFlashOff = 0.1f;
constexpr float kAnimOff = 1;
constexpr int kRocketCartSpeedMin = 30, kRocketCartSpeedMax = 40;  // upper bound excluded
constexpr int kCannonSpeedMin = 30, kCannonSpeedMax = 50;
}  // namespace

engine::GameObject* MachineManager::Launch(const engine::GameObject* at, const float* withSpeed) {
    const engine::TemplateRef& t = isLeft ? bullet_L : bullet_R;
    if (!t || !at) return nullptr;
    const engine::Transform& p = at->transform();
    engine::GameObject& copy = world().Instantiate(*t.get(), p.position(), p.eulerAngles());
    if (withSpeed)
        if (auto* body = copy.GetComponent<engine::Rigidbody2D>())
            body->SetVelocity(p.right() * (*withSpeed * (isLeft ? -1.0f : 1.0f)));
    return &copy;
}

// Common start of every fire routine: nothing without an enemy; out of range the machine drives
// toward it (when it may) instead of firing.
bool MachineManager::InRangeElseDrive(bool mayDrive) {
    if (!Enemy) return false;
    if (NearestInRange()) return true;
    if (mayDrive) StartDrive();
    return false;
}

bool MachineManager::driving() const { return drive_ != 0 && IsCoroutineRunning(drive_); }

void MachineManager::StartDrive() {
    const MachineDrive which = DriveOf(itemTypeMachine);
    if (which == MachineDrive::None || driving() || !gameObject().activeInHierarchy()) return;
    drive_ = StartCoroutine(Drive(which));
}

engine::Routine MachineManager::ShowAfter(engine::GameObject* what, bool show, float delay) {
    engine::Ref<engine::GameObject> o(what);
    co_await engine::WaitSeconds{delay};
    if (o) o->SetActive(show);
}

engine::Routine MachineManager::AnimOffAfter(float delay, engine::GameObject* reload) {
    engine::Ref<engine::GameObject> stone(reload);
    co_await engine::WaitSeconds{delay};
    if (stone) stone->SetActive(true);
    if (anim) anim->SetEnabled(false);
}

// --- ballista ---

engine::GameObject* MachineManager::PickBallistaTarget() {
    const engine::LayerMask mask = isLeft ? layerPoint_R : layerPoint_L;
    const std::vector<engine::Collider2D*> found =
        engine::Physics2D::OverlapCircleAll(transform().position().xy(), blastRadius, mask);
    target.reset(found.empty() ? nullptr : &found.front()->gameObject());
    return target.get();
}

void MachineManager::FireBallista() {
    if (!InRangeElseDrive(!isTower)) return;
    // No part of the enemy side near enough: no bolt, and the loaded one stays in view.
    engine::GameObject* aim = PickBallistaTarget();
    if (!aim) return;
    Hide(arrow);
    if (engine::GameObject* bolt = Launch(point.get(), nullptr))
        if (auto* b = bolt->GetComponent<ArrowBallista>()) {
            b->player = pSpawn ? pSpawn : engine::Ref<engine::GameObject>(&gameObject());
            b->target.reset(aim);
        }
    AudioShoot();
    Invoke([this] { Show(arrow); }, kReloadBallista);
}

// --- rocketCart ---

void MachineManager::FireRocketCart() {
    if (!InRangeElseDrive()) {
        if (Enemy) numberRocketCart = 0;  // leaving the range starts the count again
        return;
    }
    ++numberRocketCart;
    if (numberRocketCart > kRocketCartVolleys) {
        numberRocketCart = 0;
        CancelInvoke();
        StartRoutineTimer(time);
        StartFinder();
        return;
    }
    speed = static_cast<float>(engine::Rand().Range(kRocketCartSpeedMin, kRocketCartSpeedMax));
    FireRocketCartArrow(1);
    AudioShoot();
}

// Arrow n of the volley leaves its spawn point and hides its loaded arrow; after the fourth all
// four come back.
void MachineManager::FireRocketCartArrow(int n) {
    engine::Ref<engine::GameObject>* const points[] = {&point, &volleyPoint2, &volleyPoint3, &volleyPoint4};
    engine::Ref<engine::GameObject>* const loaded[] = {&arrow1, &arrow2, &arrow3, &arrow4};
    Hide(*loaded[n - 1]);
    Launch(points[n - 1]->get(), &speed);
    if (n < 4) {
        Invoke([this, n] { FireRocketCartArrow(n + 1); }, kRocketCartGap);
    } else {
        Invoke([this] {
            Show(arrow1);
            Show(arrow2);
            Show(arrow3);
            Show(arrow4);
        }, kRocketCartGap);
    }
}

// --- trebuchet ---

void MachineManager::PlayFire() {
    if (!anim) return;
    anim->SetEnabled(true);
    anim->Rebind();
    anim->Play(fireState);
}

void MachineManager::FireTrebuchet() {
    if (!InRangeElseDrive()) return;
    PlayFire();
    AudioShoot();
    if (gameObject().activeInHierarchy()) StartCoroutine(AnimOffAfter(kAnimOff, trebuchetStone.get()));
}

// The stone leaves at the machine's speed on the arc that comes down on the enemy it aimed at;
// an enemy out of reach gets the release point's own throw.
void MachineManager::ActionAnim() {
    if (isDie) return;
    Hide(trebuchetStone);
    engine::GameObject* stone = Launch(point.get(), &speed);
    const engine::Transform* aim = enemies.Aim();
    if (!aim) aim = AimPointOf(Enemy.get());
    auto* body = stone ? stone->GetComponent<engine::Rigidbody2D>() : nullptr;
    if (!aim || !body) return;
    const float gravity = -engine::PhysicsSystem2D::Of(world()).gravity().y * body->gravityScale;
    if (auto v = MachineAim::ThrowVelocity(stone->transform().position().xy(), aim->position().xy(), speed, gravity))
        body->SetVelocity(*v);
}

// --- cannon, tank, battleRobot ---

void MachineManager::FireCannon() {
    if (!InRangeElseDrive()) return;
    Show(effect);
    speed = static_cast<float>(engine::Rand().Range(kCannonSpeedMin, kCannonSpeedMax));
    Launch(point.get(), &speed);
    AudioShoot();
    if (effect && gameObject().activeInHierarchy()) StartCoroutine(ShowAfter(effect.get(), false, kFlashOff));
}

void MachineManager::ShotOfTank() {
    if (anim && gameObject().activeInHierarchy()) StartCoroutine(AnimOffAfter(kAnimOff, nullptr));
    Show(effect);
    Launch(point.get(), &speed);
    AudioPanShoot();
    if (effect && gameObject().activeInHierarchy()) StartCoroutine(ShowAfter(effect.get(), false, kFlashOff));
}

void MachineManager::FireTank() {
    if (!InRangeElseDrive()) return;
    PlayFire();
    ShotOfTank();
}

void MachineManager::FireBattleRobot() {
    if (!InRangeElseDrive()) return;
    PlayFire();
    ++numBullet;
    if (numBullet > kBattleRobotBurst) {
        CancelInvoke();
        StartRoutineTimer(time);
        StartFinder();
        numBullet = 0;
        return;
    }
    ShotOfTank();
}

}  // namespace game
