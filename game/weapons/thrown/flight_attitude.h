#pragma once
// Shared by the thrown projectiles: a body drawn with its tip on +x points along its velocity;
// at rest it points along +x. And the body-part layer of each team, which the thrown weapons
// compare with what they strike.
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

namespace game {

inline void FaceAlongVelocity(engine::Transform& t, const engine::Rigidbody2D& rb) {
    const engine::Vec2 v = rb.velocity();
    t.SetRotation(std::atan2(v.y, v.x) * engine::kRad2Deg);
}

inline const char* TeamBodyLayer(bool left) { return left ? "PlayerL" : "PlayerR"; }

}  // namespace game
