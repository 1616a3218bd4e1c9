/*
 * Turns a body by wrapping the angle difference, taking the frame's share of it and requesting the
 * move.
 */
#include "game/bodyparts/turn_toward.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigidbody.h"

namespace game {

float ShortestTurn(float current, float target) {
    float d = target - current;
    // Adding whole turns brings d into 0..360: from 350 to 10, -340 becomes 20; from 10 to 350,
    // 340 later becomes -20.
    d -= 360.0f * std::floor(d / 360.0f);
    d = std::clamp(d, 0.0f, 360.0f);  // floor may leave 360 for a tiny negative difference
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float TurnStep(float current, float target, float force, float frameSeconds) {
    // The cap at 1 stops a long frame from overshooting the target.
    float t = std::clamp(force * frameSeconds, 0.0f, 1.0f);
    return current + ShortestTurn(current, target) * t;
}

void TurnToward(engine::Rigidbody2D& body, float target, float force, float frameSeconds) {
    float current = body.rotation();
    body.MoveRotation(TurnStep(current, target, force, frameSeconds));
}

}  // namespace game
