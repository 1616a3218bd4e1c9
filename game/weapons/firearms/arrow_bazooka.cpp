/*
 * Turns the object every frame so that its +x follows the velocity, until isHit is set; a velocity
 * of (0, 5) gives 90 degrees.
 */
#include "game/weapons/firearms/arrow_bazooka.h"

#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/transform.h"

namespace game {

RB_COMPONENT(ArrowBazooka) {}

void ArrowBazooka::Awake() { rb = GetComponent<engine::Rigidbody2D>(); }

void ArrowBazooka::Update() {
    if (isHit || !rb) return;
    const engine::Vec2 v = rb->velocity();
    transform().SetRotation(std::atan2(v.y, v.x) * engine::kRad2Deg);
}

}  // namespace game
