/*
 * Turns the object's rigid body toward a set angle each frame, using the body found in Start.
 */
#include "game/bodyparts/angle_keeper.h"

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/physics/rigidbody.h"
#include "game/bodyparts/turn_toward.h"

namespace game {

RB_COMPONENT(AngleKeeper) {
    f.Field("targetRotation", &AngleKeeper::targetRotation, engine::range::kAngle);
    f.Field("force", &AngleKeeper::force, engine::range::kNonNegative);
}

// Looked up only here, so a body added later is not picked up.
void AngleKeeper::Start() { rb.reset(GetComponent<engine::Rigidbody2D>()); }

// An object without a body turns nothing.
void AngleKeeper::Update() {
    if (auto* body = rb.get()) TurnToward(*body, targetRotation, force, engine::Time::deltaTime());
}

}  // namespace game
