/*
 * Counts hits on a pet's body against the box's own health, apart from PetManager::health, and has
 * the pet die once that goes below zero. Damage arrives through TakeDamage, which a ground box
 * also calls itself when it collides with its tagged object. The flinch and the lunge each come as
 * a pair of calls: the first changes the pet and books the second through Invoke, which ends the
 * state a second later.
 */
#include "game/pets/pet_hit_box.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "game/core/game_manager.h"
#include "game/pets/pet_manager.h"
#include "game/ui/spinners.h"

namespace game {

RB_COMPONENT(PetHitBox) {
    f.Field("anim", &PetHitBox::anim);
    f.Field("health", &PetHitBox::health, engine::range::Between(0, 1000000));
    f.Field("pet", &PetHitBox::pet);
    f.Field("hurtOnContact", &PetHitBox::hurtOnContact);
    f.Field("isLeft", &PetHitBox::isLeft);
    f.Field("isMotorbike", &PetHitBox::isMotorbike);
    f.Field("wheel_F", &PetHitBox::wheel_F);
    f.Field("wheel_A", &PetHitBox::wheel_A);
    f.Field("clipHit", &PetHitBox::clipHit);
    f.Field("contactTag_L", &PetHitBox::contactTag_L);
    f.Field("contactTag_R", &PetHitBox::contactTag_R);
}

RB_COMPONENT(EagleHitBox) {
    f.Field("health", &EagleHitBox::health, engine::range::Between(0, 1000000));
    f.Field("pet", &EagleHitBox::pet);
    f.Field("rb", &EagleHitBox::rb);
    f.Field("box", &EagleHitBox::box);
}

namespace {
bool Flinches(const PetManager& p) {
    return p.itemTypePet == ItemTypePet::Horse || p.itemTypePet == ItemTypePet::Camel ||
           p.itemTypePet == ItemTypePet::Elephants;
}
}  // namespace

void PetHitBox::Awake() { animationEvents().On("Attack", [this] { Attack(); }); }

void PetHitBox::TakeDamage(int damage) {
    const GameManager* gm = GameManager::Instance.get();
    if (!gm || !gm->isBattle) return;
    PetManager* p = pet.get();
    // numAttack holds off a new flinch until EndHitReaction clears it, while the damage below
    // counts on every hit.
    if (p && Flinches(*p) && numAttack == 0) {
        if (anim) anim->SetAnimation(1, clipHit, true);
        Invoke([this] { EndHitReaction(); }, kReaction);
        numAttack = 1;
    }
    health -= damage;
    // Zero still lives: a box with 200 health survives one contact hit of 200 and falls to the
    // next.
    if (health < 0 && p) p->DestroyMachine();
}

void PetHitBox::EndHitReaction() {
    // A mount that died meanwhile neither walks on nor poses the rider it let go.
    PetManager* p = pet.get();
    if (p && !p->isDie) {
        if (p->itemTypePet == ItemTypePet::Horse || p->itemTypePet == ItemTypePet::Camel) p->Action_Horse();
        else if (p->itemTypePet == ItemTypePet::Elephants) p->Action_Elephant();
    }
    numAttack = 0;
}

void PetHitBox::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!hurtOnContact || !collision.collider) return;
    // An empty tag turns contact damage off for that side.
    const std::string& tag = isLeft ? contactTag_L : contactTag_R;
    if (!tag.empty() && collision.collider->gameObject().CompareTag(tag)) TakeDamage(kContactDamage);
}

void PetHitBox::Attack() {
    if (pet && pet->isDie) return;
    if (wheel_F) wheel_F->speed = 100;
    if (wheel_A) wheel_A->speed = 100;
    if (PetManager* p = pet.get()) {
        // A negative speed backs the vehicle off. Speed and flag are set before StartMover, so a
        // walk begun there finds them in place.
        p->speedMove = -2;
        p->isMotorbikeLunge = true;
        // The backing off needs the vehicle's walk; it stopped at the enemy.
        if (!p->isDie) p->StartMover();
    }
    Invoke([this] { ReturnAttack(); }, kLunge);
}

void PetHitBox::ReturnAttack() {
    PetManager* p = pet.get();
    if (p) p->isMotorbikeLunge = false;
    if (wheel_F) wheel_F->speed = -300;
    if (wheel_A) wheel_A->speed = -300;
    // A fixed forward speed, not the template's own speedMove, which the lunge has overwritten.
    if (p) p->speedMove = 3;
}

// Counts hits outside a battle too, unlike the ground box. The collider is switched on and the
// body released before DestroyEagle, so the eagle can drop while its die clip plays.
void EagleHitBox::TakeDamage(int damage) {
    health -= damage;
    if (health >= 0) return;
    if (box) box->SetEnabled(true);
    if (rb) {
        rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
        rb->SetConstraints(engine::RigidbodyConstraints2D::None);
    }
    if (PetManager* p = pet.get()) p->DestroyEagle();
}

// A box without a pet answers as one of the right side.
bool EagleHitBox::IsLeftSide() const { return pet && pet->isLeft; }

}  // namespace game
