#pragma once
// The flying broom: a switched-off child of every fighter that the broom pick-up switches on
// and seats the rider on (the fighter's MountBroom). It flies only sideways, at the height
// where the rider mounted it: from its side's battle start it checks the nearest enemy once a
// second, turns toward it and flies at `speed` while that enemy's aim point lies `farValue` or
// farther, and halts nearer so that the rider can fight.
//
// Beyond the plain flight: dead fighters are no targets, a check with a held enemy but nobody
// left to chase halts the broom, and a rider that dies or is removed is let go by the seat
// (RiderSeat): the broom then flies no more. A broom never holds its rider higher than a
// fighter standing on the ground below would sit it (`seatHeight`): one taken in mid-air sinks
// to that height at its flight speed, so that its rider and its enemies meet at one level.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/weapons/magic/nearest_enemy.h"

namespace game {

class CharacterController;

class Broom : public engine::Component {
public:
    // Template values.
    float speed = 0;
    std::string str;  // the tag of the other side's fighters
    float farValue = 0;
    float seatHeight = 0;  // of the rider's hips over the ground: the highest the broom carries them
    bool isMove = false;
    bool isLeft = false;
    engine::Ref<CharacterController> player;

    // Run-time state.
    engine::Ref<engine::GameObject> Enemy;  // only opens the chase check
    EnemySearch enemies;                    // enemyList and closestStabIndex
    int i = 1;                              // direction of flight

    static constexpr float kFinderDelay = 0.1f, kFinderPeriod = 0.5f;
    static constexpr float kChasePeriod = 1;
    static constexpr float kMaxStep = 10;

    void Awake() override;
    void Update() override;

    void Battle();
    void FindEnemy();
    void FindAndChase();

private:
    void TurnToEnemy();
    bool RiderAlive() const;
    // The height the broom at `at` may hold: at most `seatHeight` over the ground below it.
    float HighestAt(engine::Vec2 at) const;
};

}  // namespace game
