/*
 * Sets the angle from the velocity each frame; a contact sets isHit_, which keeps the zeroed
 * velocity from swinging the javelin to angle 0.
 */
#include "game/weapons/thrown/move_javelin.h"

#include "engine/core/component_registry.h"
#include "engine/physics/collision.h"
#include "game/weapons/thrown/flight_attitude.h"

namespace game {

RB_COMPONENT(MoveJavelin) {}

void MoveJavelin::Awake() { rb_ = GetComponent<engine::Rigidbody2D>(); }

void MoveJavelin::Update() {
    if (!isHit_ && rb_) FaceAlongVelocity(transform(), *rb_);
}

void MoveJavelin::OnCollisionEnter2D(const engine::Collision2D&) {
    if (rb_) rb_->SetVelocity({0, 0});
    isHit_ = true;
}

}  // namespace game
