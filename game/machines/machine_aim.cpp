/*
 * Swings the barrel a little each frame toward the current target and turns the spawn point to
 * match. Update takes the target from the MachineManager on the same object, has ElevationTo turn
 * it into an angle relative to the body, and limits both the angle and the step. ThrowVelocity
 * keeps no state and serves the trebuchet's release in MachineManager.
 */
#include "game/machines/machine_aim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/machines/machine_manager.h"

namespace game {

RB_COMPONENT(MachineAim) {
    f.Field("barrel", &MachineAim::barrel);
    f.Field("minAngle", &MachineAim::minAngle, engine::range::Between(-90, 90));
    f.Field("maxAngle", &MachineAim::maxAngle, engine::range::Between(-90, 90));
    f.Field("turnSpeed", &MachineAim::turnSpeed, engine::range::kNonNegative);
    f.Field("lift", &MachineAim::lift, engine::range::Between(-20, 20));
}

namespace {
// Brings an angle into -180..180, so that 350 becomes -10 and can be compared with the elevation
// limits.
float Wrap180(float a) { return std::remainder(a, 360.0f); }
}  // namespace

void MachineAim::Awake() {
    machine_ = GetComponent<MachineManager>();
    // Starting from the barrel's present angle keeps it from jumping on the first Update.
    if (barrel) elevation_ = Wrap180(barrel->transform().localEulerAngles().z);
}

float MachineAim::ElevationTo(engine::Vec2 from, engine::Vec2 to, float bodyAngle, bool left) {
    const engine::Vec2 d = to - from;
    const float world = std::atan2(d.y, d.x) * engine::kRad2Deg;
    // Left machines face +x and right ones -x: with the body at 0, a world angle of 30 on the left
    // and 150 on the right both give 30.
    return Wrap180(left ? world - bodyAngle : bodyAngle + 180 - world);
}

std::optional<engine::Vec2> MachineAim::ThrowVelocity(engine::Vec2 from, engine::Vec2 to, float speed, float gravity) {
    const engine::Vec2 d = to - from;
    const float across = std::abs(d.x);
    // A target straight above or below would make the division by `across` fail.
    if (across < 1e-3f || speed <= 0 || gravity <= 0) return std::nullopt;
    const float s2 = speed * speed;
    // Below zero no angle reaches the target. At speed 20 and gravity 10 on level ground, 30 units
    // away gives 70000 and an angle of about 24 degrees, while 50 away gives -90000 and no throw.
    const float reach = s2 * s2 - gravity * (gravity * across * across + 2 * d.y * s2);
    if (reach < 0) return std::nullopt;
    // The lower of the two arcs: the quicker flight, so a walking target has moved least.
    const float angle = std::atan((s2 - std::sqrt(reach)) / (gravity * across));
    return engine::Vec2{std::copysign(std::cos(angle), d.x), std::sin(angle)} * speed;
}

void MachineAim::Update() {
    MachineManager* m = machine_.get();
    if (!m || m->isDie || !barrel) return;
    const engine::Transform* aim = m->enemies.Aim();
    // No search runs here: the manager's routine does that, and the finder's enemy fills in while
    // it has no aim point.
    if (!aim) aim = AimPointOf(m->Enemy.get());
    const float body = transform().eulerAngles().z;
    if (aim) {
        const engine::Vec2 to = aim->position().xy() + engine::Vec2{0, lift};
        const float want = std::clamp(ElevationTo(barrel->transform().position().xy(), to, body, m->isLeft), minAngle, maxAngle);
        // At 60 degrees per second, a frame of 0.02 s turns the barrel by at most 1.2 degrees.
        const float step = turnSpeed * world().clock().deltaTime;
        elevation_ += std::clamp(want - elevation_, -step, step);
    }
    barrel->transform().SetLocalRotation(elevation_);
    // The shot leaves along the barrel: against the point's right axis on the left, along it on
    // the right (the machine's launch rule).
    if (m->point) {
        // This undoes ElevationTo: an elevation of 30 on an upright right machine looks along 150.
        const float look = m->isLeft ? body + elevation_ : body + 180 - elevation_;
        m->point->transform().SetRotation(m->isLeft ? look + 180 : look);
    }
}

}  // namespace game
