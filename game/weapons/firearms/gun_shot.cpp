/*
 * Carries a projectile from its appearance to its hit: OnEnable sets its lifetime, and the
 * collision handler deals damage and decides how the shot ends. The handler asks the struck object
 * for each damage interface in turn, so one object may answer to several, and each answer draws
 * fresh damage. Fighters go through HitBodyPart, which adds fire, push and shock. The trigger
 * handler deals with pets alone.
 */
#include "game/weapons/firearms/gun_shot.h"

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
#include "game/bodyparts/body_part.h"
#include "game/bodyparts/touch_damage.h"
#include "game/fighter/character_controller.h"

namespace game {

RB_COMPONENT(GunShot) {
    f.Field("damage_Min", &GunShot::damage_Min, engine::range::kNonNegative);
    f.Field("damage_Max", &GunShot::damage_Max, engine::range::kNonNegative);
    f.Field("force", &GunShot::force, engine::range::kNonNegative);
    f.Field("isFlame", &GunShot::isFlame);
    f.Field("edgeCollider", &GunShot::edgeCollider);
    f.Field("effect", &GunShot::effect);
    f.Field("effectRock", &GunShot::effectRock);
    f.Field("isMachine", &GunShot::isMachine);
    f.Field("isMagic", &GunShot::isMagic);
    f.Field("isRocket", &GunShot::isRocket);
    f.Field("isTesla", &GunShot::isTesla);
    f.Field("isToilet", &GunShot::isToilet);
    f.Field("isMolotov", &GunShot::isMolotov);
    f.Field("effectMolotov", &GunShot::effectMolotov);
    f.Field("isHandgun", &GunShot::isHandgun);
    f.Field("flameLifetime", &GunShot::flameLifetime, engine::range::Duration(60));
}

const char* GunShot::HitEffectTag() { return "Ground"; }

void GunShot::OnEnable() {
    // Timers can overlap: a handgun shot that is neither flame nor machine gets this one and the
    // handgun one, and the shorter ends it.
    if (!isFlame && !isMachine) world().Destroy(&gameObject(), kLifetime);
    if (isFlame) world().Destroy(&gameObject(), flameLifetime);
    if (isHandgun) world().Destroy(&gameObject(), kHandgunLifetime);
}

// Stores the value in damage as well as returning it; HitBodyPart relies on the stored one.
int GunShot::Draw() {
    damage = engine::Rand().Range(damage_Min, damage_Max);
    return damage;
}

void GunShot::SpawnEffect(const engine::TemplateRef& which, engine::Vec3 at) {
    if (!which) return;
    world().Destroy(&world().Instantiate(*which.get(), at, {}), 1);
}

void GunShot::ElectricOn() {
    if (edgeCollider) edgeCollider->SetEnabled(true);
}

void GunShot::Spawn_Molotov(engine::GameObject& part) {
    auto* b = part.GetComponent<BodyPart>();
    CharacterController* c = b ? b->player.get() : nullptr;
    if (!c || !effectMolotov) return;
    // Puts one flame on each of these four parts that the fighter still has, whichever part was
    // struck.
    for (const auto* p : {&c->Chest, &c->Belly, &c->Head, &c->Hip}) {
        if (!*p) continue;
        engine::Transform& t = (*p)->transform();
        engine::GameObject& fire = world().Instantiate(*effectMolotov.get(), t.position(), {});
        // The flame keeps its own size on the part (parts are drawn at scale 10).
        fire.transform().SetParent(&t, true);
    }
}

void GunShot::HitBodyPart(engine::GameObject& o, engine::Vec3 at) {
    auto* part = o.GetComponent<IBodyPartDamage>();
    if (!part) return;
    auto* b = o.GetComponent<BodyPart>();
    CharacterController* c = b ? b->player.get() : nullptr;
    // isFire keeps a burning fighter from being given a second set of flames. A non-null c also
    // proves b non-null, as c was reached through it.
    if (isMolotov && c && !c->isFire) {
        Spawn_Molotov(o);
        b->StartPartBleedOut();
        c->isFire = true;
    }
    Draw();
    // The loss is taken from the shot's own force, so a further armoured hit by the same shot
    // loses it again. The wider type and the clamp keep the subtraction from overflowing, and the
    // result may go below zero.
    if (c && c->isArmor) force = static_cast<int>(std::max<long long>(static_cast<long long>(force) - kArmourForceLoss, INT_MIN));
    const int roll = engine::Rand().Range(0, 4);
    // An even roll passes the force on and an odd one passes 0, so some hits wound without
    // pushing.
    part->TakeDamage(damage, roll % 2 == 0 ? force : 0);
    if (isRocket) SpawnEffect(effectRock, at);
    if (isTesla && b && b->shockEffect) b->shockEffect->SetActive(true);
}

void GunShot::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject) return;
    engine::GameObject& o = *collision.gameObject;
    // Without a contact point, effects appear at the shot's own position.
    const engine::Vec2 p2 = collision.contacts.empty() ? transform().position().xy() : collision.contacts[0].point;
    const engine::Vec3 at{p2, 0};

    if (auto* tower = o.GetComponent<ITowerDamage>()) {
        tower->TakeDamage(Draw());
        if (isRocket) SpawnEffect(effectRock, at);
    }
    HitBodyPart(o, at);
    // The checks below still use this shot after Destroy is called, so the object has to last
    // until the handler returns.
    if (isMachine) world().Destroy(&gameObject(), kLingerAfterHit);
    else if (!isFlame) world().Destroy(&gameObject());
    if (isMagic) {
        // As a trigger the circle no longer collides, so its later contacts arrive in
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
        world().Destroy(&gameObject());
        zone->TakeDamage(Draw());
    }
    if (isToilet) SpawnEffect(effectRock, at);
}

// An object with both pet interfaces takes two hits, each with its own draw.
void GunShot::OnTriggerEnter2D(engine::Collider2D& other) {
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
