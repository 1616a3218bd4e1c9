/*
 * Filters each new solid contact by layer before it looks for a body part, so only the enemy
 * side's layer can be stabbed. With `isLeft` set, only objects on PlayerR pass.
 */
#include "game/weapons/melee/cerberus_col.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "game/bodyparts/body_part_damage.h"
#include "game/fighter/character_controller.h"

namespace game {

RB_COMPONENT(CerberusEdge) {
    f.Field("Damage", &CerberusEdge::Damage, engine::range::kNonNegative);
    f.Field("isLeft", &CerberusEdge::isLeft);
}

void CerberusEdge::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other) return;
    // The enemy's body layer, by the team layer names the fighters use.
    const int enemy = world().layers().NameToLayer(isLeft ? "PlayerR" : "PlayerL");
    // A negative index means the world's layers lack that name; then nobody is stabbed.
    if (enemy < 0 || other->layer() != enemy) return;
    if (auto* part = other->GetComponent<IBodyPartDamage>()) part->TakeDamage_Stab(Damage, kForce);
}

}  // namespace game
