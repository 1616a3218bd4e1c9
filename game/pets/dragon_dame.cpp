/*
 * Passes the damage of a collider's entry on to the receivers found on that collider's object.
 */
#include "game/pets/dragon_dame.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/bodyparts/body_part_damage.h"
#include "game/bodyparts/touch_damage.h"

namespace game {

RB_COMPONENT(DragonDame) {
    f.Field("damage", &DragonDame::damage, engine::range::Between(0, 100000));
    f.Field("force", &DragonDame::force, engine::range::Between(0, 1000000));
    f.Field("isLeft", &DragonDame::isLeft);
    f.Field("targetTag_L", &DragonDame::targetTag_L);
    f.Field("targetTag_R", &DragonDame::targetTag_R);
}

void DragonDame::OnTriggerEnter2D(engine::Collider2D& other) { Burn(other.gameObject()); }

void DragonDame::Burn(engine::GameObject& o) {
    // The lookups are independent, so an object carrying several receivers is damaged through each
    // of them; only the body part also gets the force.
    if (auto* part = o.GetComponent<IBodyPartDamage>()) part->TakeDamage(damage, force);
    if (auto* tower = o.GetComponent<ITowerDamage>()) tower->TakeDamage(damage);
    if (auto* box = o.GetComponent<IPetBodyDamage>()) box->TakeDamage(damage);
    // The suffix names the attacker's side: with isLeft set, targetTag_L is the tag a pet or
    // machine must bear to be hurt.
    if (!o.CompareTag(isLeft ? targetTag_L : targetTag_R)) return;
    if (auto* pet = o.GetComponent<IPetDamage>()) pet->TakeDamage(damage);
    if (auto* machine = o.GetComponent<IMachineDamage>()) machine->TakeDamage(damage);
}

}  // namespace game
