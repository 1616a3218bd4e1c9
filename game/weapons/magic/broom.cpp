/*
 * Carries a rider toward enemies in three cooperating steps. FindEnemy runs from waking on and
 * keeps `Enemy` filled; FindAndChase runs from battle start, measures the distance through
 * `enemies` and sets `isMove` and the direction `i`; Update turns those two into motion each
 * frame. Update also tests the rider itself, so a lost rider stops the flight without waiting for
 * the next chase check.
 */
#include "game/weapons/magic/broom.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "game/core/game_manager.h"
#include "game/fighter/character_controller.h"
#include "game/fighter/rider_seat.h"

namespace game {

RB_COMPONENT(Broom) {
    f.Field("speed", &Broom::speed);
    f.Field("str", &Broom::str);
    f.Field("farValue", &Broom::farValue);
    f.Field("seatHeight", &Broom::seatHeight, engine::range::kNonNegative);
    f.Field("isMove", &Broom::isMove);
    f.Field("isLeft", &Broom::isLeft);
    f.Field("player", &Broom::player);
}

void Broom::Awake() {
    if (!player) player = gameObject().GetComponentInParent<CharacterController>();
    i = isLeft ? 1 : -1;
    GameManager* gm = GameManager::Instance.get();
    if (gm) (isLeft ? gm->m_StartAction_L : gm->m_StartAction_R).Add(this, [this] { Battle(); });
    if (gm && gm->isBattle) Battle();
    // The first search comes 0.1 s after waking, ahead of the first chase check at 1 s, which
    // needs `Enemy` to be set.
    InvokeRepeating([this] { FindEnemy(); }, kFinderDelay, kFinderPeriod);
}

void Broom::Battle() { InvokeRepeating([this] { FindAndChase(); }, kChasePeriod, kChasePeriod); }

bool Broom::RiderAlive() const {
    const RiderSeat* seat = GetComponent<RiderSeat>();
    return seat && seat->riderAlive();
}

// Keeps the held enemy until it is dead or gone, then takes the first living one with the tag. If
// there is none, `Enemy` stays empty and the next chase check halts the broom.
void Broom::FindEnemy() {
    if (Enemy && !str.empty()) {
        const CharacterController* c = Enemy->GetComponent<CharacterController>();
        if (!c || !c->isDie) return;
    }
    Enemy.reset();
    for (engine::GameObject* o : world().FindGameObjectsWithTag(str)) {
        const CharacterController* c = o->GetComponent<CharacterController>();
        if (c && c->isDie) continue;
        Enemy = o;
        return;
    }
}

void Broom::FindAndChase() {
    CharacterController* rider = player.get();
    if (!Enemy || !RiderAlive() || !rider) {
        isMove = false;
        return;
    }
    const engine::Vec3 here = transform().position();
    // Run has to come before DistanceFrom and Aim, which read the search's result.
    if (!enemies.Run(world(), str, here, true)) {
        isMove = false;
        return;
    }
    if (enemies.DistanceFrom(here) < farValue) {
        rider->ResetFace_Weapon();
        isMove = false;
        return;
    }
    TurnToEnemy();
    isMove = true;
}

// Call it only after a successful Run and with a rider present: both the aim point and `player`
// are dereferenced unchecked.
void Broom::TurnToEnemy() {
    CharacterController& rider = *player;
    const bool right = enemies.Aim()->position().x > transform().position().x;
    rider.isFaceR = right;
    i = right ? 1 : -1;
    transform().SetLocalScale({right ? 1.0f : -1.0f, 1, 1});
    rider.ResetFace_Weapon();
}

// With ground at y 2 and a `seatHeight` of 1.5 the limit is 3.5. When the ray finds no ground the
// broom's own height is returned, so it does not sink.
float Broom::HighestAt(engine::Vec2 at) const {
    const engine::LayerMask ground = engine::LayerMask::Of(world().layers().NameToLayer("Ground"));
    const engine::RaycastHit2D below = engine::Physics2D::Raycast(at, {0, -1}, engine::Physics2D::kInfinity, ground);
    return below ? below.point.y + seatHeight : at.y;
}

void Broom::Update() {
    if (!RiderAlive()) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vec3 p = transform().position();
    const float highest = HighestAt(p.xy());
    // A halted broom still has to sink while it is above the limit; only one at or below it has
    // nothing to do.
    if (!isMove && p.y <= highest) return;
    const float step = isMove ? std::min(speed * static_cast<float>(i) * dt, kMaxStep) : 0.0f;
    // The max stops the descent exactly at the limit: from 5 with limit 3.5, speed 4 and a 0.02 s
    // frame it reaches 4.92. A broom below the limit is never lifted.
    const float y = p.y > highest ? std::max(highest, p.y - speed * dt) : p.y;
    transform().SetPosition(engine::Vec3{p.x + step, y, 0});
}

}  // namespace game
