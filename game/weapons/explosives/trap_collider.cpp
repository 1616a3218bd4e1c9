/*
 * Acts on its first contact with a body part: it deals the damage, plays the jaws' animation,
 * attaches itself to the part and takes itself out of the physics. The clamped_ flag makes this
 * happen once, and contacts with anything that has no IBodyPartDamage do not use it up.
 */
#include "game/weapons/explosives/trap_collider.h"

#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/bodyparts/body_part_damage.h"
#include "game/core/player_data.h"

namespace game {

RB_COMPONENT(TrapCollider) {
    f.Field("damage", &TrapCollider::damage, engine::range::kNonNegative);
    f.Field("force", &TrapCollider::force, engine::range::kNonNegative);
    f.Field("anim", &TrapCollider::anim);
    f.Field("audio", &TrapCollider::audio);
}

// The jaws stay open until they snap.
void TrapCollider::Awake() {
    if (anim) anim->SetEnabled(false);
}

void TrapCollider::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* o = collision.gameObject;
    auto* part = o ? o->GetComponent<IBodyPartDamage>() : nullptr;
    if (clamped_ || !part) return;
    clamped_ = true;
    part->TakeDamage(damage, force);
    if (anim) {
        anim->SetEnabled(true);
        anim->Play();
    }
    // The world placement is kept, so the trap stays where it snapped and moves with the part from
    // there.
    transform().SetParent(&o->transform(), true);
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    if (auto* rb = GetComponent<engine::Rigidbody2D>()) {
        // A dynamic body would go on being moved by forces and gravity and drift off the part it
        // is attached to.
        rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
        rb->SetGravityScale(0);
    }
    AudioOn();
}

void TrapCollider::AudioOn() {
    if (audio && PlayerData::SoundOn()) audio->Play();
}

}  // namespace game
