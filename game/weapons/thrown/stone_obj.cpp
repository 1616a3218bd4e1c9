/*
 * Handles what a thrown object does on contact: it filters by the other team's layer, passes
 * damage to the struck part and schedules its own removal. Flight and turning are not handled
 * here.
 */
#include "game/weapons/thrown/stone_obj.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "game/bodyparts/body_part_damage.h"
#include "game/weapons/thrown/flight_attitude.h"

namespace game {

RB_COMPONENT(StoneObj) {
    f.Field("damage_Min", &StoneObj::damage_Min, engine::range::kNonNegative);
    f.Field("damage_Max", &StoneObj::damage_Max, engine::range::kNonNegative);
    f.Field("force", &StoneObj::force, engine::range::kNonNegative);
    f.Field("isLeft", &StoneObj::isLeft);
    f.Field("isJavelin", &StoneObj::isJavelin);
}

void StoneObj::Awake() {
    rb_ = GetComponent<engine::Rigidbody2D>();
    world().Destroy(&gameObject(), kLifetime);
}

void StoneObj::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* struck = collision.gameObject;
    if (!struck || struck->layer() != world().layers().NameToLayer(TeamBodyLayer(!isLeft))) return;
    if (auto* part = struck->GetComponent<IBodyPartDamage>()) {
        // The field keeps the latest roll; limits of 3 and 6 can give 3, 4 or 5.
        damage = engine::Rand().Range(damage_Min, damage_Max);
        part->TakeDamage(damage, force);
        if (isJavelin) {
            if (rb_) {
                rb_->SetVelocity({0, 0});
                rb_->SetBodyType(engine::RigidbodyType2D::Kinematic);
            }
            // As a trigger the stuck javelin no longer pushes against the body it is attached to.
            if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetTrigger(true);
            transform().SetParent(&struck->transform(), true);
        }
    }
    // Outside the body part test, so an object on the enemy layer that takes no damage starts this
    // countdown too.
    world().Destroy(&gameObject(), kAfterHit);
}

}  // namespace game
