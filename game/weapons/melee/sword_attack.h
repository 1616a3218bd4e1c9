#pragma once
// The flying sword: a blade that belongs to a fighter and attacks by itself. Once its side's
// battle has begun and an enemy exists it cycles: wind-up (fly to `pos`, turn to its angle),
// dash (straight at the nearest enemy's second child), return (fly to `restPoint`). While nothing
// carries the tag `str` it rests at `restPoint`. It is removed in the first frame after its owner
// died. The blade's hits belong to a damage component on the same object.
//
// Beyond the plain cycle: an aim that has gone (or has no second child) ends the dash and sends
// the sword back; a wind-up whose search finds no enemy waits at `pos` and searches again; the
// wind-up's angle test compares the wrapped difference, so it ends near 0/360 degrees too.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class CharacterController;

class SwordAttack : public engine::Component {
public:
    // Template values.
    engine::Ref<engine::GameObject> pos;   // wind-up point
    engine::Ref<engine::GameObject> unusedPoint;  // unused second point
    engine::Ref<engine::GameObject> restPoint;  // rest point
    float speed = 10;   // wind-up speed, also its turn rate per second
    float flightSpeed = 20;  // dash, return and rest speed
    bool isMove = false, isDashing = false, isReturning = false;  // wind-up, dash, return
    bool isLeft = false;
    std::string str;  // the tag whose presence lets the sword leave its rest
    bool isBattle = false;
    engine::Ref<CharacterController> player;  // the owner; its parent fighter when unset

    // Run-time state.
    std::vector<engine::Ref<engine::GameObject>> enemyList;
    int closestStabIndex = 0;
    engine::Ref<engine::GameObject> Enemy;
    bool isClear = false;

    static constexpr float kReturnTurnRate = 5;
    static constexpr float kSearchPeriod = 0.2f;
    static constexpr float kFinderPeriod = 0.5f;
    static constexpr float kAngleTolerance = 0.01f;  // degrees

    void Awake() override;
    void Update() override;

    void Battle();
    void FindClosestEnemy();
    void FindEnemy();

    // The aim of the dash: the second child of the chosen enemy, when it is still there.
    engine::GameObject* AimObject() const;

private:
    void MoveToward(engine::Vec2 target, float v);
    void TurnToward(float angle, float rate);
    bool ownerAlive() const;
};

}  // namespace game
