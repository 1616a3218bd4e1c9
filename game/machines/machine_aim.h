#pragma once
// Turns a machine's barrel or arm toward the enemy it shoots at, within its elevation limits,
// and points the machine's spawn point along it, so shots leave where the barrel looks. Angles
// are elevations above the machine's forward direction (the right machine is the left one's
// mirror). A wreck's barrel stays where it was.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class MachineManager;

class MachineAim : public engine::Component {
public:
    engine::Ref<engine::GameObject> barrel;
    float minAngle = -10, maxAngle = 30;  // degrees above forward
    float turnSpeed = 60;                 // degrees per second
    float lift = 0;                       // aim this far above the enemy's aim point

    void Awake() override;
    void Update() override;

    // The elevation that looks from `from` at `to` for a machine turned `bodyAngle` degrees.
    static float ElevationTo(engine::Vec2 from, engine::Vec2 to, float bodyAngle, bool left);
    // The velocity of `speed` whose flat arc under `gravity` (downward, units/s²) passes
    // through `to`; none when `to` lies out of reach at that speed.
    static std::optional<engine::Vec2> ThrowVelocity(engine::Vec2 from, engine::Vec2 to, float speed, float gravity);
    float elevation() const { return elevation_; }

private:
    engine::Ref<MachineManager> machine_;
    float elevation_ = 0;
};

}  // namespace game
