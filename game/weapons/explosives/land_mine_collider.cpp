/*
 * Goes off on contact alone, with no wait for a battle and no watch. A touch counts only when the
 * object carries IBodyPartDamage; the direct hit, the throw of the torso, the push around the mine
 * and the effect then run in that order inside Fire.
 */
#include "game/weapons/explosives/land_mine_collider.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/bodyparts/body_part.h"
#include "game/bodyparts/body_part_damage.h"
#include "game/fighter/character_controller.h"
#include "game/weapons/explosives/area_blast.h"

namespace game {

RB_COMPONENT(LandMineCollider) {
    f.Field("damage", &LandMineCollider::damage, engine::range::kNonNegative);
    f.Field("force", &LandMineCollider::force, engine::range::kNonNegative);
    f.Field("isLeft", &LandMineCollider::isLeft);
    f.Field("effect", &LandMineCollider::effect);
    f.Field("layerPoint", &LandMineCollider::layerPoint);
    f.Field("blastRadius", &LandMineCollider::blastRadius, engine::range::kNonNegative);
}

void LandMineCollider::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* o = collision.gameObject;
    auto* part = o ? o->GetComponent<IBodyPartDamage>() : nullptr;
    if (!part) return;
    // The lambda captures the locals part and o by reference, so it is valid only while this
    // handler is running and must not be kept for later.
    Fire([&] {
        part->TakeDamage(damage, force);
        auto* b = o->GetComponent<BodyPart>();
        CharacterController* fighter = b ? b->player.get() : nullptr;
        // A part with no BodyPart, or a fighter with no Belly, skips only the throw; the damage,
        // push and effect still happen.
        if (fighter && fighter->Belly) fighter->Belly->AddForce(transform().up() * kLaunch);
        AreaBlast();
        SpawnTopping(effect);
    });
}

int LandMineCollider::AreaBlast() {
    return game::AreaBlast({transform().position().xy(), blastRadius, layerPoint, static_cast<float>(force), 0, 0});
}

}  // namespace game
