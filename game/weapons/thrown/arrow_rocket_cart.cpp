/*
 * Steers the arrow's angle from its velocity until isHit_ is set, borrowing Stop and StickInto
 * from ArrowBullet. Pets can be struck through a collision or a trigger contact, and both lead to
 * StickIntoPet.
 */
#include "game/weapons/thrown/arrow_rocket_cart.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/bodyparts/body_part_damage.h"
#include "game/bodyparts/touch_damage.h"
#include "game/weapons/thrown/arrow_bullet.h"
#include "game/weapons/thrown/flight_attitude.h"

namespace game {

RB_COMPONENT(ArrowRocketCart) {}

void ArrowRocketCart::Awake() { rb_ = GetComponent<engine::Rigidbody2D>(); }

void ArrowRocketCart::Update() {
    if (!isHit_ && rb_) FaceAlongVelocity(transform(), *rb_);
}

void ArrowRocketCart::StickIntoPet(engine::GameObject& pet) {
    ArrowBullet::Stop(rb_.get(), isHit_);
    const auto* anchor = pet.GetComponent<IArrowAnchor>();
    // With no anchor the parent stays as it was, but the arrow is still stopped and its box still
    // becomes a trigger.
    if (engine::GameObject* bone = anchor ? anchor->ArrowAnchor() : nullptr)
        transform().SetParent(&bone->transform(), true);
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetTrigger(true);
}

void ArrowRocketCart::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* struck = collision.gameObject;
    if (struck && struck->GetComponent<IPetDamage>()) StickIntoPet(*struck);
    // Runs for whatever was struck; after StickIntoPet it merely sets the same values again.
    ArrowBullet::Stop(rb_.get(), isHit_);
    if (struck && struck->GetComponent<IBodyPartDamage>()) ArrowBullet::StickInto(gameObject(), *struck);
}

void ArrowRocketCart::OnTriggerEnter2D(engine::Collider2D& other) {
    // Other triggers are ignored, so the arrow flies on through them.
    if (other.gameObject().GetComponent<IPetDamage>()) StickIntoPet(other.gameObject());
}

}  // namespace game
