// A fighter standing on an enemy, or with one standing on it: the sight and attack lines run
// level from the hip, so they pass over what is underfoot and under what is overhead, and
// neither would ever strike the other. The fighter is pushed off sideways, away from its
// nearest enemy, as hard as its jump, and meets the enemy at one level again.
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/fighter/character_controller.h"

namespace game {

namespace {
constexpr float kRestGap = 0.1f;  // how close under a foot (or over the head) a body counts as resting

// Whether a body of `mask` lies in the thin strip just under (`below`) or over a part's collider.
bool Rests(const engine::GameObject* part, bool below, engine::LayerMask mask) {
    const auto* c = part ? part->GetComponent<engine::Collider2D>() : nullptr;
    if (!c) return false;
    const engine::Bounds2D b = c->bounds();
    const float y = below ? b.min.y - kRestGap / 2 : b.max.y + kRestGap / 2;
    return engine::Physics2D::OverlapBox({b.center().x, y}, {b.size().x, kRestGap}, 0, mask) != nullptr;
}
}  // namespace

engine::LayerMask CharacterController::EnemyBodyMask() const {
    const int riding = world().layers().NameToLayer(RidingLayer(!isPlayer_Left));
    return EnemyMask().value | engine::LayerMask::Of(riding).value;
}

// Both feet off the ground and at least one on an enemy: a foot that only steps on an enemy's
// in a scuffle leaves the other on the ground.
bool CharacterController::StandsOnEnemy() const {
    const engine::LayerMask ground = engine::LayerMask::Of(world().layers().NameToLayer("Ground"));
    if (Rests(LegLeft.get(), true, ground) || Rests(LegRight.get(), true, ground)) return false;
    const engine::LayerMask enemy = EnemyBodyMask();
    return Rests(LegLeft.get(), true, enemy) || Rests(LegRight.get(), true, enemy);
}

bool CharacterController::EnemyOnHead() const {
    return Head && Rests(&Head->gameObject(), false, EnemyBodyMask());
}

// Standing on an enemy with nothing ahead at hip height, where every blow lands: on a head,
// or on a car roof above its driver, whom only the low band sees. Under an enemy, only when
// nothing at all is ahead, since a fighter with an enemy to fight walks out from under.
void CharacterController::StepOffEnemy(Sight sight) {
    if (isPetMounts || isJetPack || isBroom || isTower || !Belly) return;
    const bool onEnemy = !sight.hip && StandsOnEnemy();
    const bool underEnemy = !sight.hip && !sight.low && EnemyOnHead();
    if (!onEnemy && !underEnemy) return;
    const float away = HaveL ? 1.0f : -1.0f;
    Belly->AddForce(engine::Vec2{away * force, 0}, engine::ForceMode2D::Impulse);
}

}  // namespace game
