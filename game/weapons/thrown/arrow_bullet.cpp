/*
 * Update turns the arrow along the velocity of the rigidbody cached in Awake, until a collision
 * sets isHit_. The collision handler first stops the body, then parents the arrow if a body part
 * was struck.
 */
#include "game/weapons/thrown/arrow_bullet.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "game/bodyparts/body_part_damage.h"
#include "game/weapons/thrown/flight_attitude.h"

namespace game {

RB_COMPONENT(ArrowBullet) {}

void ArrowBullet::Awake() { rb_ = GetComponent<engine::Rigidbody2D>(); }

void ArrowBullet::Update() {
    if (!isHit_ && rb_) FaceAlongVelocity(transform(), *rb_);
}

void ArrowBullet::Stop(engine::Rigidbody2D* rb, bool& isHit) {
    // Set before the null test, so an arrow without a rigidbody also counts as having hit. Ending
    // the turning matters because a zero velocity would swing the arrow to angle 0.
    isHit = true;
    if (!rb) return;
    rb->SetVelocity({0, 0});
    rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

void ArrowBullet::StickInto(engine::GameObject& arrow, engine::GameObject& into) {
    if (auto* box = arrow.GetComponent<engine::BoxCollider2D>()) box->SetTrigger(true);
    arrow.transform().SetParent(&into.transform(), true);
}

void ArrowBullet::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Stop(rb_.get(), isHit_);
    if (collision.gameObject && collision.gameObject->GetComponent<IBodyPartDamage>())
        StickInto(gameObject(), *collision.gameObject);
}

}  // namespace game
