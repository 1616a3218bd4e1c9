/*
 * Carries a drone part's contact through to the damage receivers on the touched object. The
 * collision handler settles the contact point, then asks the object for one receiver type after
 * another, so an object with several of them takes several hits. Draw supplies the amount for each
 * hit and HitForce the knock-back of a body-part hit. Separately, Awake ties two animation events
 * to switching the edge collider.
 */
#include "game/machines/drone_contact_damage.h"

#include <climits>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "engine/physics/edge_collider.h"
#include "game/bodyparts/body_part.h"
#include "game/bodyparts/body_part_damage.h"
#include "game/bodyparts/touch_damage.h"
#include "game/fighter/character_controller.h"

namespace game {

RB_COMPONENT(DroneContactDamage) {
    f.Field("damage_Min", &DroneContactDamage::damage_Min, engine::range::kNonNegative);
    f.Field("damage_Max", &DroneContactDamage::damage_Max, engine::range::kNonNegative);
    f.Field("force", &DroneContactDamage::force, engine::range::kNonNegative);
    f.Field("edgeCollider", &DroneContactDamage::edgeCollider);
    f.Field("effect", &DroneContactDamage::effect);
    f.Field("effectRock", &DroneContactDamage::effectRock);
    f.Field("isRocket", &DroneContactDamage::isRocket);
}

void DroneContactDamage::Awake() {
    animationEvents().On("ElectricOn", [this] { ElectricOn(); });
    animationEvents().On("ElectricOff", [this] { ElectricOff(); });
}

void DroneContactDamage::ElectricOn() {
    if (edgeCollider) edgeCollider->SetEnabled(true);
}
void DroneContactDamage::ElectricOff() {
    if (edgeCollider) edgeCollider->SetEnabled(false);
}

int DroneContactDamage::Draw() {
    // The upper bound is left out: 5 and 8 give 5, 6 or 7. Equal or reversed bounds give
    // damage_Min without using a random number.
    damage = damage_Max > damage_Min ? engine::Rand().Range(damage_Min, damage_Max) : damage_Min;
    return damage;
}

int DroneContactDamage::HitForce(int force, bool armoured, int roll) {
    // Rolls 0 and 2 carry the force. With a force of 5000 an armoured fighter then gets 2000, any
    // other 5000.
    if (roll % 2 != 0) return 0;
    // The armour's loss is this hit's alone: the field keeps its value for the next one.
    return armoured ? static_cast<int>(std::max<long long>(static_cast<long long>(force) - kArmourForceLoss, INT_MIN))
                    : force;
}

void DroneContactDamage::SpawnEffect(const engine::TemplateRef& t, engine::Vec3 at) {
    if (!t) return;
    world().Destroy(&world().Instantiate(*t.get(), at, {}), kEffectLife);
}

void DroneContactDamage::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject) return;
    engine::GameObject& o = *collision.gameObject;
    // A collision reported without contact points places the effect at this object's own position.
    const engine::Vec2 p = collision.contacts.empty() ? transform().position().xy() : collision.contacts[0].point;
    const engine::Vec3 at{p, 0};
    auto rocket = [&] {
        if (isRocket) SpawnEffect(effectRock, at);
    };

    if (auto* tower = o.GetComponent<ITowerDamage>()) tower->TakeDamage(Draw());
    if (auto* part = o.GetComponent<IBodyPartDamage>()) {
        Draw();
        const BodyPart* b = o.GetComponent<BodyPart>();
        // A part without a BodyPart or a player counts as unarmoured.
        const CharacterController* c = b ? b->player.get() : nullptr;
        const int roll = engine::Rand().Range(0, 4);
        part->TakeDamage(damage, HitForce(force, c && c->isArmor, roll));
        rocket();
        world().Destroy(&gameObject());
    }
    auto hitWhole = [&](ISideDamage* r) {
        if (!r) return;
        // The handler goes on using this component after the call, so it relies on Destroy not
        // removing the object on the spot.
        world().Destroy(&gameObject());
        r->TakeDamage(Draw());
        rocket();
    };
    hitWhole(o.GetComponent<IMachineDamage>());
    hitWhole(o.GetComponent<IPetDamage>());
    hitWhole(o.GetComponent<IPetBodyDamage>());
}

}  // namespace game
