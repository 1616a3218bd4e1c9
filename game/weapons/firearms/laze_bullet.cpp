/*
 * Each frame subtracts `speed` times the elapsed seconds from the local z angle and keeps x and y
 * as they are; speed 180 over a 0.05 s frame turns it 9 degrees.
 */
#include "game/weapons/firearms/laze_bullet.h"

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/transform.h"

namespace game {

RB_COMPONENT(LazeBullet) {
    f.Field("speed", &LazeBullet::speed, engine::range::kNonNegative);
    f.Field("anim", &LazeBullet::anim);
    f.Field("box", &LazeBullet::box);
}

void LazeBullet::Update() {
    const engine::Vec3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, e.z - engine::Time::deltaTime() * speed});
}

}  // namespace game
