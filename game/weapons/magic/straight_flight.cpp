/*
 * Records the facing in Awake and turns it into a velocity in Start, so being parented between the
 * two does not change the flight's direction.
 */
#include "game/weapons/magic/straight_flight.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

namespace game {

RB_COMPONENT(StraightFlight) { f.Field("speed", &StraightFlight::speed); }

void StraightFlight::Awake() { heading_ = transform().right(); }

void StraightFlight::Start() {
    if (auto* rb = GetComponent<engine::Rigidbody2D>()) rb->SetVelocity(heading_ * speed);
}

}  // namespace game
