/*
 * Flies a sword in a cycle: to the wind-up point `pos`, out to the closest enemy fighter, home to
 * `restPoint`, and again. Two repeating timers feed `Update`: one looks for `Enemy`, whose
 * presence lets the cycle run, the other fills `enemyList` and sets `isMove`. The flags `isMove`,
 * `isDashing` and `isReturning` pick the stages, and `closestStabIndex` has a meaning only for the
 * list it was found in. When the owner is dead or gone, the sword removes itself.
 */
#include "game/weapons/melee/sword_attack.h"

#include <cmath>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/core/game_manager.h"
#include "game/fighter/character_controller.h"

namespace game {

RB_COMPONENT(SwordAttack) {
    f.Field("pos", &SwordAttack::pos);
    f.Field("unusedPoint", &SwordAttack::unusedPoint);
    f.Field("restPoint", &SwordAttack::restPoint);
    // `speed` paces the wind-up, both as units per second and as turn rate; `flightSpeed` paces
    // the dash, the return and the idle flight.
    f.Field("speed", &SwordAttack::speed, engine::range::kNonNegative);
    f.Field("flightSpeed", &SwordAttack::flightSpeed, engine::range::kNonNegative);
    f.Field("isMove", &SwordAttack::isMove);
    f.Field("isDashing", &SwordAttack::isDashing);
    f.Field("isReturning", &SwordAttack::isReturning);
    f.Field("isLeft", &SwordAttack::isLeft);
    f.Field("str", &SwordAttack::str);
    f.Field("isBattle", &SwordAttack::isBattle);
    f.Field("player", &SwordAttack::player);
}

namespace {
// Equal up to float noise, as positions that landed on their target compare.
bool Near(float a, float b) {
    // The tolerance is 1e-5 up to a size of 10 and grows after that: at 100 it is 1e-4.
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}
engine::Transform* SecondChild(engine::GameObject* o) {
    // Index 1 is the second child; a fighter with fewer than two children cannot be aimed at.
    return o && o->transform().childCount() >= 2 ? o->transform().GetChild(1) : nullptr;
}
}  // namespace

void SwordAttack::Awake() {
    if (!player) player = gameObject().GetComponentInParent<CharacterController>();
    if (GameManager* gm = GameManager::Instance.get()) {
        (isLeft ? gm->m_StartAction_L : gm->m_StartAction_R).Add(this, [this] { Battle(); });
        // A sword created in mid-battle starts its search at once instead of waiting for a start
        // event.
        if (gm->isBattle) Battle();
    }
    if (gameObject().activeInHierarchy()) InvokeRepeating([this] { FindEnemy(); }, 0.1f, kFinderPeriod);
}

void SwordAttack::Battle() { InvokeRepeating([this] { FindClosestEnemy(); }, 0, kSearchPeriod); }

void SwordAttack::FindEnemy() {
    if (!Enemy && !str.empty()) Enemy = world().FindWithTag(str);
}

void SwordAttack::FindClosestEnemy() {
    enemyList.clear();
    for (engine::GameObject* o : world().FindGameObjectsWithTag(CharacterController::FighterTag(!isLeft)))
        enemyList.emplace_back(o);
    const engine::Vec3 here = transform().position();
    float best = std::numeric_limits<float>::max();
    for (size_t k = 0; k < enemyList.size(); ++k) {
        engine::Transform* aim = SecondChild(enemyList[k].get());
        if (!aim) continue;
        const float d = (aim->position() - here).length();
        if (d < best) {
            best = d;
            closestStabIndex = static_cast<int>(k);
        }
    }
    // `best` still at its start value means that no fighter could be aimed at. The empty list then
    // tells `Update` so.
    if (best < std::numeric_limits<float>::max()) isMove = true;
    else enemyList.clear();
}

engine::GameObject* SwordAttack::AimObject() const {
    // The list may have been cleared since the index was set, so the range is checked first; a
    // null result makes `Update` turn back.
    if (closestStabIndex < 0 || closestStabIndex >= static_cast<int>(enemyList.size())) return nullptr;
    engine::Transform* aim = SecondChild(enemyList[static_cast<size_t>(closestStabIndex)].get());
    return aim ? &aim->gameObject() : nullptr;
}

bool SwordAttack::ownerAlive() const {
    const CharacterController* owner = player.get();
    return owner && !owner->isDie;
}

void SwordAttack::MoveToward(engine::Vec2 target, float v) {
    const engine::Vec2 here = transform().position().xy();
    const engine::Vec2 d = target - here;
    const float step = v * engine::Time::deltaTime();
    const float len = d.length();
    // At v 10 and 0.02 s the step is 0.2: from 1 away it covers a fifth, from 0.15 away it lands
    // exactly on the target, which the `Near` tests rely on.
    const engine::Vec2 next = len <= step || len < 1e-9f ? target : here + d * (step / len);
    transform().SetPosition(engine::Vec3{next, 0});
}

void SwordAttack::TurnToward(float angle, float rate) {
    // Takes a share of the remaining angle each frame: rate 5 at 0.02 s gives 0.1, so 90 degrees
    // shrink to 81, then 72.9. The clamp at 1 prevents overshoot on a long frame.
    const float t = engine::Clamp(engine::Time::deltaTime() * rate, 0, 1);
    const float now = transform().angle();
    transform().SetRotation(now + engine::DeltaAngle(now, angle) * t);
}

void SwordAttack::Update() {
    if (!ownerAlive()) {
        CancelInvoke();
        world().Destroy(&gameObject());
        return;
    }
    engine::GameObject* rest = restPoint.get();
    engine::GameObject* windUp = pos.get();
    if (!rest || !windUp) return;

    // This branch leaves the stage flags alone, so a cycle cut short here goes on from its stage
    // once an `Enemy` is found.
    if (!Enemy) {
        if (!isClear) {
            enemyList.clear();
            isClear = true;
        }
        MoveToward(rest->transform().position().xy(), flightSpeed);
        TurnToward(rest->transform().angle(), kReturnTurnRate);
        return;
    }
    isClear = false;

    if (isMove) {
        MoveToward(windUp->transform().position().xy(), speed);
        TurnToward(windUp->transform().angle(), speed);
        const float a = transform().localEulerAngles().z, b = windUp->transform().localEulerAngles().z;
        // Only the angle is tested, so the dash can start before the wind-up point is reached.
        if (std::fabs(engine::DeltaAngle(a, b)) < kAngleTolerance) {
            isMove = false;
            isDashing = true;
            // Drops both timers. The finder starts again at once; the search does not, as
            // `FindClosestEnemy` is called directly.
            CancelInvoke();
            enemyList.clear();
            InvokeRepeating([this] { FindEnemy(); }, 0, kFinderPeriod);
            FindClosestEnemy();
            if (enemyList.empty()) {
                // Nobody to dash at: wait at the wind-up point and look again.
                isDashing = false;
                Battle();
            }
        }
    }

    if (isDashing) {
        engine::GameObject* aim = AimObject();
        if (!aim) {
            isMove = isDashing = false;
            isReturning = true;
        } else {
            // Read each frame, so the dash follows a moving target.
            const engine::Vec2 at = aim->transform().position().xy();
            MoveToward(at, flightSpeed);
            if (Near(transform().position().x, at.x)) {
                isMove = isDashing = false;
                isReturning = true;
            }
        }
    }

    // Not an else branch: the frame that ends the dash already flies homeward.
    if (isReturning) {
        const engine::Vec2 home = rest->transform().position().xy();
        MoveToward(home, flightSpeed);
        TurnToward(rest->transform().angle(), kReturnTurnRate);
        if (Near(transform().position().x, home.x)) {
            enemyList.clear();
            isReturning = false;
            // The next round starts without waiting for a search.
            isMove = true;
        }
    }
}

}  // namespace game
