#pragma once
// Which way a drawn piece points. Under a mirrored parent (a fighter facing left) an object's
// rotation alone no longer says where its picture points; its full placement does.
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace game {

// The direction of the object's local +x as drawn, a unit vector.
inline engine::Vec2 DrawnRight(const engine::Transform& t) {
    return t.localToWorld().applyLinear({1, 0}).normalized();
}

// The direction of the object's local +y as drawn, a unit vector.
inline engine::Vec2 DrawnUp(const engine::Transform& t) {
    return t.localToWorld().applyLinear({0, 1}).normalized();
}

// The rotation (degrees) that makes an object with x scale `scaleSign` (+1 or -1) and no
// mirrored parent point its drawn +x along `dir`.
inline float AngleToPoint(engine::Vec2 dir, float scaleSign) {
    return std::atan2(dir.y * scaleSign, dir.x * scaleSign) * engine::kRad2Deg;
}

}  // namespace game
