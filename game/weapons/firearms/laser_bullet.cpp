/*
 * Lowers the object's local z angle each frame by `speed` times the frame's seconds, so the spin
 * does not depend on frame rate: at speed 90 a 0.02 s frame takes off 1.8 degrees.
 */
#include "game/weapons/firearms/laser_bullet.h"

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/transform.h"

namespace game {

RB_COMPONENT(LaserBullet) {
    f.Field("speed", &LaserBullet::speed, engine::range::kNonNegative);
    f.Field("anim", &LaserBullet::anim);
    f.Field("box", &LaserBullet::box);
}

void LaserBullet::Update() {
    const engine::Vec3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, e.z - engine::Time::deltaTime() * speed});
}

}  // namespace game
