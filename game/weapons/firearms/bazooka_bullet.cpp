/*
 * Steers the rocket from two switches: Attack, which StartAttack sets, lets FixedUpdate work at
 * all, and isActive chooses between the waypoints and the straight run. On the waypoint leg, time
 * picks an offset from the target's present position and stores the point in tar; once time passes
 * kApproachEnd the target itself is the aim. Without a target nothing here touches the body or its
 * rotation.
 */
#include "game/weapons/firearms/bazooka_bullet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace game {

RB_COMPONENT(BazookaBullet) {
    f.Field("target", &BazookaBullet::target);
    f.Field("speed", &BazookaBullet::speed, engine::range::kNonNegative);
    f.Field("steerSpeed", &BazookaBullet::steerSpeed, engine::range::kNonNegative);
    f.Field("isActive", &BazookaBullet::isActive);
    f.Field("Attack", &BazookaBullet::Attack);
    f.Field("isLeft", &BazookaBullet::isLeft);
    f.Field("time", &BazookaBullet::time, engine::range::Duration(60));
    f.Field("targetTag", &BazookaBullet::targetTag);
}

// --- rocket ---

void BazookaBullet::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    Invoke([this] { StartAttack(); }, kStartDelay);
}

void BazookaBullet::StartAttack() {
    Attack = true;
    // A target already set wins over the tag. The search runs once, so a rocket that loses its
    // target later is not given another.
    if (target || targetTag.empty()) return;
    const engine::Vec2 from = transform().position().xy();
    float best = std::numeric_limits<float>::max();
    for (engine::GameObject* o : world().FindGameObjectsWithTag(targetTag)) {
        // A fighter is aimed at by its upper torso, its second child.
        engine::Transform& t = o->transform().childCount() > 1 ? *o->transform().GetChild(1) : o->transform();
        const float d = (t.position().xy() - from).length();
        if (d < best) {
            best = d;
            target = &t.gameObject();
        }
    }
}

// The bounds are strict, so a clock of exactly 4, or of 16 and more, gives no offset; the caller
// then keeps the last tar, which no longer follows the target.
bool BazookaBullet::WaypointOffset(float clock, engine::Vec2& offset) {
    if (clock > 1 && clock < 4) offset = {25, 3};
    else if (clock > 4 && clock < 8) offset = {20, 7};
    else if (clock > 8 && clock < 12) offset = {15, 9};
    else if (clock > 12 && clock < 16) offset = {10, 12};
    else return false;
    return true;
}

void BazookaBullet::FixedUpdate() {
    engine::GameObject* t = target.get();
    if (!Attack || !t) return;
    const float h = engine::Time::deltaTime();
    const engine::Vec3 here = transform().position();
    engine::Vec3 d;
    if (isActive) {
        d = t->transform().position() - here;
    } else {
        time += h * kClockRate;
        engine::Vec2 off;
        if (WaypointOffset(time, off)) {
            const engine::Vec3 p = t->transform().position();
            tar = {p.x + off.x, p.y + off.y, p.z};
        }
        // The step that crosses the limit still flies at tar; the straight run begins with the
        // next one.
        if (time > kApproachEnd) isActive = true;
        d = tar - here;
    }
    const float len = d.length();
    // The guard avoids a division by zero when the rocket is at its aim, where the velocity
    // becomes zero. The length includes z, so a gap in depth slows the flight: an offset of (3, 0,
    // 4) gives a direction of (0.6, 0).
    const engine::Vec3 unit = len > 0.00001f ? engine::Vec3{d.x / len, d.y / len, d.z / len} : engine::Vec3{};
    direction = {unit.x, unit.y};
    rot = -std::atan2(direction.y, direction.x) * engine::kRad2Deg;
    // With speed 5 and a step of 0.02 s this is 0.1, so a gap of 90 degrees closes by 9. The clamp
    // stops a long step or a high speed from turning past the aim.
    const float k = std::clamp(h * speed, 0.0f, 1.0f);
    const float now = transform().angle();
    transform().SetRotation(now + engine::DeltaAngle(now, rot) * k);
    if (rb) rb->SetVelocity(direction * steerSpeed);
}

}  // namespace game
