#pragma once
// The jetpack: a switched-off child of every fighter that the jetpack pick-up switches on. From
// then on it carries the rider's body parts (its seat, RiderSeat), and from its side's battle
// start it looks for the nearest enemy once a second and, 2 s after the start, flies the
// weightless rider, torso first, onto that enemy's aim point at 4 units a second. In flight it
// holds the torso fast, so the ragdoll goes wherever the pack goes, blows or not. It pauses
// while no enemy is known and follows its target once there.
//
// Beyond the plain flight: the enemies are those of the rider's present side (a rider turned by
// magic flies at its new enemies), dead fighters are no targets, and a rider that dies or is
// removed is let go by the seat: the jetpack then flies no more.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/weapons/magic/nearest_enemy.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

class CharacterController;

class JetPack : public engine::Component {
public:
    // Template values.
    engine::Ref<engine::Rigidbody2D> pulledBody;  // a body the physics step pulls as well; none by default
    float speedMove = 0;    // the pull's speed
    float flightStartSpeed = 0;   // the flight's speed before StartFlying
    engine::Ref<CharacterController> player;
    bool isLeft = false;
    engine::Ref<engine::GameObject> effect;  // the flames, shown at the battle start
    engine::Ref<engine::GameObject> look;    // the pack; worn on the rider's torso
    EnemySearch enemies;  // enemyList and closestStabIndex

    static constexpr float kSearchPeriod = 1;
    static constexpr float kTakeOffDelay = 2;
    static constexpr float kFlightSpeed = 4;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    void Battle();
    void SeekEnemy();
    bool flying() const { return flying_; }

private:
    // A piece of the jetpack worn on a body part, at its template offset (world units) from it.
    static void WearOn(engine::GameObject& piece, engine::Transform& part);
    void StartFlying();
    // Where the rider's torso is now.
    engine::Vec2 TorsoOr(engine::Vec2 fallback) const;
    // The aim point when the jetpack may move its rider toward it, else null.
    engine::Transform* FlightAim() const;
    bool flying_ = false;
};

}  // namespace game
