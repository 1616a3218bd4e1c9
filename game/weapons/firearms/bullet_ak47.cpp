/*
 * Turns a projectile's contact into damage, effects and its own removal. OnEnable sets the
 * lifetimes; the collision handler then asks the struck object for each damage interface in turn,
 * so an object with several is hurt through each of them, with a new Draw every time. Body parts
 * go through HitBodyPart, which adds fire, armour and the electric effect. Trigger contacts take a
 * shorter path that serves pets and their parts alone. The kind flags are independent and can
 * combine.
 */
#include "game/weapons/firearms/bullet_ak47.h"

#include <algorithm>
#include <climits>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/edge_collider.h"
#include "game/bodyparts/blance.h"
#include "game/bodyparts/touch_damage.h"
#include "game/fighter/character_controller.h"

namespace game {

RB_COMPONENT(Bullet_Ak47) {
    f.Field("damage_Min", &Bullet_Ak47::damage_Min, engine::range::kNonNegative);
    f.Field("damage_Max", &Bullet_Ak47::damage_Max, engine::range::kNonNegative);
    f.Field("force", &Bullet_Ak47::force, engine::range::kNonNegative);
    f.Field("isFlame", &Bullet_Ak47::isFlame);
    f.Field("edgeCollider", &Bullet_Ak47::edgeCollider);
    f.Field("effect", &Bullet_Ak47::effect);
    f.Field("effectRock", &Bullet_Ak47::effectRock);
    f.Field("isMachine", &Bullet_Ak47::isMachine);
    f.Field("isMagic", &Bullet_Ak47::isMagic);
    f.Field("isRocket", &Bullet_Ak47::isRocket);
    f.Field("isTesla", &Bullet_Ak47::isTesla);
    f.Field("isToilet", &Bullet_Ak47::isToilet);
    f.Field("isMolotov", &Bullet_Ak47::isMolotov);
    f.Field("effectMolotov", &Bullet_Ak47::effectMolotov);
    f.Field("isSungLuc", &Bullet_Ak47::isSungLuc);
    f.Field("flameLifetime", &Bullet_Ak47::flameLifetime, engine::range::Duration(60));
}

const char* Bullet_Ak47::HitEffectTag() { return "Ground"; }

void Bullet_Ak47::OnEnable() {
    // The three tests are not exclusive: with isSungLuc alone, both kLifetime and kHandgunLifetime
    // are requested. With isMachine alone, no timer starts here and the bullet stays until it hits
    // something.
    if (!isFlame && !isMachine) world().Destroy(&gameObject(), kLifetime);
    if (isFlame) world().Destroy(&gameObject(), flameLifetime);
    if (isSungLuc) world().Destroy(&gameObject(), kHandgunLifetime);
}

// Overwrites damage on each call. HitBodyPart reads the field afterwards, while the other targets
// use the returned value.
int Bullet_Ak47::Draw() {
    damage = engine::Rand().Range(damage_Min, damage_Max);
    return damage;
}

void Bullet_Ak47::SpawnEffect(const engine::TemplateRef& which, engine::Vec3 at) {
    if (!which) return;
    world().Destroy(&world().Instantiate(*which.get(), at, {}), 1);
}

void Bullet_Ak47::Elictric() {
    if (edgeCollider) edgeCollider->SetEnabled(true);
}

void Bullet_Ak47::Spawn_Molotov(engine::GameObject& part) {
    auto* b = part.GetComponent<Blance>();
    CharacterController* c = b ? b->player.get() : nullptr;
    if (!c || !effectMolotov) return;
    // The fire goes on these four pieces of the fighter, whichever part was struck, and a missing
    // piece is skipped. No removal is scheduled for the flames here.
    for (const auto* p : {&c->Body1, &c->Body2, &c->Head, &c->Body3}) {
        if (!*p) continue;
        engine::Transform& t = (*p)->transform();
        engine::GameObject& fire = world().Instantiate(*effectMolotov.get(), t.position(), {});
        // The flame keeps its own size on the part (parts are drawn at scale 10).
        fire.transform().SetParent(&t, true);
    }
}

void Bullet_Ak47::HitBodyPart(engine::GameObject& o, engine::Vec3 at) {
    auto* part = o.GetComponent<IBodyPartDamage>();
    if (!part) return;
    auto* b = o.GetComponent<Blance>();
    CharacterController* c = b ? b->player.get() : nullptr;
    // isFire keeps a burning fighter from getting a second set of flames; it is set even when
    // effectMolotov is empty. b needs no check of its own, since c can be set only through it.
    if (isMolotov && c && !c->isFire) {
        Spawn_Molotov(o);
        b->Heal_All();
        c->isFire = true;
    }
    Draw();
    // The loss is taken from the bullet's own force, so it lasts: a round that survives and hits
    // armour again loses it again, and the value may drop below zero. The subtraction is done in
    // long long and floored at INT_MIN so that it cannot overflow int.
    if (c && c->isArmor) force = static_cast<int>(std::max<long long>(static_cast<long long>(force) - kArmourForceLoss, INT_MIN));
    const int roll = engine::Rand().Range(0, 4);
    // Only an even roll passes the force on: 2 gives the full force, 3 gives zero. The damage is
    // dealt either way.
    part->TakeDamage(damage, roll % 2 == 0 ? force : 0);
    if (isRocket) SpawnEffect(effectRock, at);
    if (isTesla && b && b->elitric) b->elitric->SetActive(true);
}

void Bullet_Ak47::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject) return;
    engine::GameObject& o = *collision.gameObject;
    // Without contact points the bullet's own position stands in, so the effects still have a
    // place to appear.
    const engine::Vec2 p2 = collision.contacts.empty() ? transform().position().xy() : collision.contacts[0].point;
    const engine::Vec3 at{p2, 0};

    if (auto* tower = o.GetComponent<ITowerDamage>()) {
        tower->TakeDamage(Draw());
        if (isRocket) SpawnEffect(effectRock, at);
    }
    HitBodyPart(o, at);
    // Removal is requested before the remaining checks, which still use the bullet's fields and
    // components, so the object must survive until this handler returns.
    if (isMachine) world().Destroy(&gameObject(), kLingerAfterHit);
    else if (!isFlame) world().Destroy(&gameObject());
    if (isMagic) {
        // As a trigger the round no longer collides; its later contacts arrive in
        // OnTriggerEnter2D.
        if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetTrigger(true);
        world().Destroy(&gameObject(), kLingerAfterHit);
    }
    if (effect && o.CompareTag(HitEffectTag())) SpawnEffect(effect, at);
    if (auto* machine = o.GetComponent<IMachineDamage>()) {
        machine->TakeDamage(Draw());
        if (isRocket) SpawnEffect(effectRock, at);
    }
    if (auto* pet = o.GetComponent<IPetDamage>()) pet->TakeDamage(Draw());
    if (auto* zone = o.GetComponent<IPetPartDamage>()) {
        // A pet part ends the round whatever its flags, including a flame or machine round that
        // the lines above would have let live on.
        world().Destroy(&gameObject());
        zone->TakeDamage(Draw());
    }
    if (isToilet) SpawnEffect(effectRock, at);
}

// Towers, body parts and machines are not hurt on this path, and no effects are spawned. A pet
// removes the round here, while on collision that is left to the flags. An object that is both pet
// and pet part takes two separate draws.
void Bullet_Ak47::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& o = other.gameObject();
    if (auto* zone = o.GetComponent<IPetPartDamage>()) {
        world().Destroy(&gameObject());
        zone->TakeDamage(Draw());
    }
    if (auto* pet = o.GetComponent<IPetDamage>()) {
        world().Destroy(&gameObject());
        pet->TakeDamage(Draw());
    }
}

}  // namespace game
