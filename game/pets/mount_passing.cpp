/*
 * Switches collisions between opposing ridden mounts and their riders off and on again, one
 * collider pair at a time. PassRiddenMounts sets the ignores, and StopPassing lifts them through
 * Collide. Pairs already apart collide again at once, while overlapping ones wait in a
 * PassingThrough component that checks them at each physics step.
 */
#include "game/pets/mount_passing.h"

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/fighter/character_controller.h"
#include "game/pets/pet_manager.h"

namespace game {

namespace {

using Colliders = std::vector<engine::Collider2D*>;

// Only colliders on the parent object itself count as the body. Without a parent the list is
// empty, and the pair loops then do nothing.
Colliders BodyOf(const PetManager& mount) {
    return mount.parent ? mount.parent->GetComponents<engine::Collider2D>() : Colliders{};
}

Colliders CollidersOf(const CharacterController& rider) {
    return rider.gameObject().GetComponentsInChildren<engine::Collider2D>();
}

// The living mounts of a side that can be ridden.
std::vector<PetManager*> MountsOf(const engine::World& world, bool left) {
    std::vector<PetManager*> out;
    for (PetManager* p : world.FindObjectsOfType<PetManager>())
        if (p->isLeft == left && !p->isDie && IsRidden(p->itemTypePet) && p->parent) out.push_back(p);
    return out;
}

void Ignore(const Colliders& a, const Colliders& b) {
    for (const engine::Collider2D* x : a)
        for (const engine::Collider2D* y : b) engine::Physics2D::IgnoreCollision(*x, *y);
}

// Compares axis-aligned bounds, so tilted shapes may count as overlapping while a gap is left
// between them. Shared edges do not count: 0..1 and 1..2 are apart.
bool Overlap(const engine::Collider2D& a, const engine::Collider2D& b) {
    const engine::Bounds2D p = a.bounds(), q = b.bounds();
    return p.min.x < q.max.x && q.min.x < p.max.x && p.min.y < q.max.y && q.min.y < p.max.y;
}

// Pairs that collide again once they no longer overlap: let go inside each other, they would be
// thrown apart (a rider onto the mount's back, out of everybody's reach).
class PassingThrough : public engine::Component {
public:
    std::vector<std::pair<engine::Ref<engine::Collider2D>, engine::Ref<engine::Collider2D>>> pairs;

    void FixedUpdate() override {
        std::erase_if(pairs, [](const auto& p) {
            // A pair with a destroyed collider has nothing left to restore and is dropped.
            if (!p.first || !p.second) return true;
            if (Overlap(*p.first, *p.second)) return false;
            engine::Physics2D::IgnoreCollision(*p.first, *p.second, false);
            return true;
        });
    }
};

// `a` collides with `b` again, each pair now or as soon as the two are apart.
void Collide(const Colliders& a, const Colliders& b) {
    PassingThrough* pending = nullptr;
    for (engine::Collider2D* x : a)
        for (engine::Collider2D* y : b) {
            // Pairs that already collide are skipped, so they are never queued for a restore they
            // don't need.
            if (!engine::Physics2D::GetIgnoreCollision(*x, *y)) continue;
            if (!Overlap(*x, *y)) {
                engine::Physics2D::IgnoreCollision(*x, *y, false);
                continue;
            }
            if (!pending) {
                // The waiting pairs live on the object of the first overlapping collider of `a`,
                // and a component left there by an earlier call is reused.
                engine::GameObject& owner = x->gameObject();
                pending = owner.GetComponent<PassingThrough>();
                if (!pending) pending = owner.AddComponent<PassingThrough>();
            }
            pending->pairs.emplace_back(x, y);
        }
}

}  // namespace

void PassRiddenMounts(PetManager& mount) {
    const std::vector<CharacterController*> riders = mount.SeatedRiders();
    if (riders.empty()) return;
    const Colliders mine = BodyOf(mount);
    for (PetManager* other : MountsOf(mount.world(), !mount.isLeft)) {
        const std::vector<CharacterController*> theirRiders = other->SeatedRiders();
        // Both mounts need a seated rider; an empty one stays an obstacle.
        if (theirRiders.empty()) continue;
        const Colliders theirs = BodyOf(*other);
        Ignore(mine, theirs);
        for (const CharacterController* c : riders) Ignore(CollidersOf(*c), theirs);
        for (const CharacterController* c : theirRiders) Ignore(CollidersOf(*c), mine);
    }
}

// Expects `rider` to have left SeatedRiders() already. Were it still listed, the mount would count
// as occupied and its body would go on passing the others.
void StopPassing(PetManager& mount, CharacterController* rider) {
    const bool empty = mount.SeatedRiders().empty();
    const Colliders mine = BodyOf(mount);
    for (PetManager* other : MountsOf(mount.world(), !mount.isLeft)) {
        const Colliders theirs = BodyOf(*other);
        if (rider) Collide(CollidersOf(*rider), theirs);
        // While another rider is still seated, only the released rider's pairs are restored.
        if (!empty) continue;
        Collide(mine, theirs);
        for (const CharacterController* c : other->SeatedRiders()) Collide(CollidersOf(*c), mine);
    }
}

}  // namespace game
