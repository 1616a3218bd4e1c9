/*
 * Hands each object entering the trigger to Hit, which looks up its damage receivers and holds
 * some of them back behind a tag check.
 */
#include "game/pets/pet_attack_damage.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/bodyparts/body_part_damage.h"
#include "game/bodyparts/touch_damage.h"

namespace game {

RB_COMPONENT(PetAttackDamage) {
    f.Field("damage", &PetAttackDamage::damage, engine::range::Between(0, 100000));
    f.Field("force", &PetAttackDamage::force, engine::range::Between(0, 1000000));
    f.Field("isLeft", &PetAttackDamage::isLeft);
    f.Field("targetTag_L", &PetAttackDamage::targetTag_L);
    f.Field("targetTag_R", &PetAttackDamage::targetTag_R);
}

void PetAttackDamage::OnTriggerEnter2D(engine::Collider2D& other) { Hit(other.gameObject()); }

void PetAttackDamage::Hit(engine::GameObject& o) {
    // The body part alone receives the force; the other receivers take plain damage.
    if (auto* part = o.GetComponent<IBodyPartDamage>()) part->TakeDamage(damage, force);
    if (auto* tower = o.GetComponent<ITowerDamage>()) tower->TakeDamage(damage);
    if (auto* box = o.GetComponent<IPetBodyDamage>()) box->TakeDamage(damage);
    // With the default tags, a left-side effect (isLeft true) goes on only for objects tagged
    // "PetR". The receivers above this line are reached whatever the tag.
    if (!o.CompareTag(isLeft ? targetTag_L : targetTag_R)) return;
    if (auto* pet = o.GetComponent<IPetDamage>()) pet->TakeDamage(damage);
    if (auto* machine = o.GetComponent<IMachineDamage>()) machine->TakeDamage(damage);
}

}  // namespace game
