/*
 * Turns an object's physics body toward a stored angle, a little each frame. Start looks the body
 * up once and Update then passes it to TurnToward with the angle, the force and the frame time.
 */
#include "game/bodyparts/enemy_toilet.h"

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/physics/rigidbody.h"
#include "game/bodyparts/turn_toward.h"

namespace game {

RB_COMPONENT(EnemyToilet) {
    f.Field("targetRotation", &EnemyToilet::targetRotation, engine::range::kAngle);
    f.Field("force", &EnemyToilet::force, engine::range::kNonNegative);
}

void EnemyToilet::Start() { rb.reset(GetComponent<engine::Rigidbody2D>()); }

// An object without a body turns nothing.
void EnemyToilet::Update() {
    if (auto* body = rb.get()) TurnToward(*body, targetRotation, force, engine::Time::deltaTime());
}

}  // namespace game
