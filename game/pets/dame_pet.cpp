/*
 * Turns hits on a pet or vehicle into lost health, a short flinch and finally its destruction, and
 * runs the lunge of a vehicle's attack. DamePet gets damage from callers or from tagged contacts,
 * while its "Attack" animation event starts a lunge that ReturnAtk ends later. DameEagle keeps a
 * simpler count of its own and drops the eagle's body once that is spent. Both act on the
 * PetManager they refer to and accept that it may be gone.
 */
#include "game/pets/dame_pet.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "game/core/game_manager.h"
#include "game/pets/pet_manager.h"
#include "game/ui/spinners.h"

namespace game {

RB_COMPONENT(DamePet) {
    f.Field("anim", &DamePet::anim);
    f.Field("Healthy", &DamePet::Healthy, engine::range::Between(0, 1000000));
    f.Field("pet", &DamePet::pet);
    f.Field("isEle", &DamePet::isEle);
    f.Field("isLeft", &DamePet::isLeft);
    f.Field("isDucati", &DamePet::isDucati);
    f.Field("wheel_F", &DamePet::wheel_F);
    f.Field("wheel_A", &DamePet::wheel_A);
    f.Field("clipHit", &DamePet::clipHit);
    f.Field("contactTag_L", &DamePet::contactTag_L);
    f.Field("contactTag_R", &DamePet::contactTag_R);
}

RB_COMPONENT(DameEagle) {
    f.Field("Healthy", &DameEagle::Healthy, engine::range::Between(0, 1000000));
    f.Field("pet", &DameEagle::pet);
    f.Field("rb", &DameEagle::rb);
    f.Field("box", &DameEagle::box);
}

namespace {
bool Flinches(const PetManager& p) {
    return p.itemTypePet == ItemTypePet::Horse || p.itemTypePet == ItemTypePet::Camel ||
           p.itemTypePet == ItemTypePet::Elephants;
}
}  // namespace

void DamePet::Awake() { animationEvents().On("Attack", [this] { Attack(); }); }

// Hits outside a running battle cost nothing. numAtk lets one flinch run at a time: further hits
// before EndHitReaction still take health but do not restart the clip or queue a second end.
void DamePet::TakeDamage(int damage) {
    const GameManager* gm = GameManager::Instance.get();
    if (!gm || !gm->isBattle) return;
    PetManager* p = pet.get();
    if (p && Flinches(*p) && numAtk == 0) {
        if (anim) anim->SetAnimation(1, clipHit, true);
        Invoke([this] { EndHitReaction(); }, kReaction);
        numAtk = 1;
    }
    Healthy -= damage;
    // Only a value below zero destroys: from 10, a hit of 10 leaves 0 and the pet stands, and the
    // next hit of 1 brings it down.
    if (Healthy < 0 && p) p->DestroyMachine();
}

void DamePet::EndHitReaction() {
    // A mount that died meanwhile neither walks on nor poses the rider it let go.
    PetManager* p = pet.get();
    if (p && !p->isDie) {
        if (p->itemTypePet == ItemTypePet::Horse || p->itemTypePet == ItemTypePet::Camel) p->Action_Horse();
        else if (p->itemTypePet == ItemTypePet::Elephants) p->Action_Elephan();
    }
    // Cleared even when the mount is dead or gone, since the latch belongs to this component.
    numAtk = 0;
}

void DamePet::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!isEle || !collision.collider) return;
    const std::string& tag = isLeft ? contactTag_L : contactTag_R;
    if (!tag.empty() && collision.collider->gameObject().CompareTag(tag)) TakeDamage(kContactDamage);
}

// The negative speed makes the mover carry the vehicle backwards. HeldByRiders holds only positive
// speeds, so a rider within reach does not block the retreat.
void DamePet::Attack() {
    if (pet && pet->isDie) return;
    if (wheel_F) wheel_F->speed = 100;
    if (wheel_A) wheel_A->speed = 100;
    if (PetManager* p = pet.get()) {
        p->speedMove = -2;
        p->isAttackDucati = true;
        // The backing off needs the vehicle's walk; it stopped at the enemy.
        if (!p->isDie) p->StartMover();
    }
    Invoke([this] { ReturnAtk(); }, kLunge);
}

void DamePet::ReturnAtk() {
    PetManager* p = pet.get();
    if (p) p->isAttackDucati = false;
    if (wheel_F) wheel_F->speed = -300;
    if (wheel_A) wheel_A->speed = -300;
    if (p) p->speedMove = 3;
}

// Unlike DamePet, this takes damage whether or not a battle is running.
void DameEagle::TakeDamage(int damage) {
    Healthy -= damage;
    if (Healthy >= 0) return;
    if (box) box->SetEnabled(true);
    if (rb) {
        rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
        rb->SetConstraints(engine::RigidbodyConstraints2D::None);
    }
    if (PetManager* p = pet.get()) p->DestroyEale();
}

// An eagle without its pet counts as right side.
bool DameEagle::IsLeftSide() const { return pet && pet->isLeft; }

}  // namespace game
