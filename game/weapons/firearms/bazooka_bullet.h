#pragma once
// The bazooka's homing rocket. 0.1 s after it is made it starts to steer: for one second it
// flies at four waypoints to the right of and above its target, then straight at it. Steering
// sets its velocity every physics step and turns it toward its aim. A rocket whose template names
// no target homes on the nearest object tagged `targetTag` (the other side's fighters).
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"

namespace game {

class BazookaBullet : public engine::Component {
public:
    static constexpr float kStartDelay = 0.1f;
    static constexpr float kClockRate = 40;   // clock units per second of steering
    static constexpr float kApproachEnd = 40;

    engine::Ref<engine::GameObject> target;
    float speed = 5;   // turn rate: share of the way to the aim per second
    float steerSpeed = 5;  // flight speed while steered
    bool isActive = false;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Vec2 direction{};
    engine::Vec3 tar{};
    float rot = 0;
    bool Attack = false;
    bool isLeft = false;
    float time = 0;
    std::string targetTag;

    void Awake() override;
    void FixedUpdate() override;

    // The waypoint offset for a clock value, none outside the four bands.
    static bool WaypointOffset(float clock, engine::Vec2& offset);

private:
    void StartAttack();
    engine::Vec3 TargetPoint() const;
};

}  // namespace game
