// How close a mount or vehicle carries its rider. The mount's own probe, low at its front,
// stops it a short way from what stands in its way; but two ridden mounts pass each other
// (mount_passing.h), and there the riders decide: each rider looks straight ahead at the height
// of its chest, where its blows land, past what its mount passes by; while the first thing it
// sees is a rider of the other side beyond its reach from the saddle, the mount goes on, and once
// that rider is within reach, it stops.
#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/fighter/character_controller.h"
#include "game/pets/pet_manager.h"

namespace game {

namespace {

bool IsSeatedRider(const CharacterController& c) {
    const PetManager* mount = c.petMounts ? c.petMounts->GetComponent<PetManager>() : nullptr;
    return c.isPetMounts && !c.isDie && mount && IsRidden(mount->itemTypePet);
}

}  // namespace

PetManager::Ahead PetManager::RidersView(float* nearest) const {
    Ahead view = Ahead::Nothing;
    if (nearest) *nearest = std::numeric_limits<float>::max();
    for (const CharacterController* c : SeatedRiders()) {
        const engine::Collider2D* own = c->Hip ? c->Hip->GetComponent<engine::Collider2D>() : nullptr;
        if (!own || !c->Chest) continue;
        // The reach counts from the hips, as the rider's own attack ray does.
        const engine::Vec2 from{c->Hip->position().x, c->Chest->position().y};
        const engine::Vec2 to = from + engine::Vec2{static_cast<float>(a * i), 0};
        for (const engine::RaycastHit2D& hit : engine::Physics2D::LinecastAll(from, to, c->EnemyMask())) {
            // What the rider passes by is no obstacle.
            if (engine::Physics2D::GetIgnoreCollision(*own, *hit.collider)) continue;
            const auto* enemy = hit.collider->gameObject().GetComponentInParent<CharacterController>();
            if (!enemy || !IsSeatedRider(*enemy)) break;
            if (hit.distance <= c->SaddleReach()) return Ahead::Near;
            view = Ahead::Far;
            if (nearest) *nearest = std::min(*nearest, hit.distance);
            break;
        }
    }
    return view;
}

PetManager::Ahead PetManager::MountAhead(float low) {
    float d = 0;
    Ahead riders = RidersView(&d);
    // Pressed against the enemy rider's body, the rider can come no closer: it fights from there.
    if (riders == Ahead::Far && d > closing_ - kClosingProgress) riders = Ahead::Near;
    closing_ = riders == Ahead::Far ? d : std::numeric_limits<float>::max();
    return riders == Ahead::Nothing ? LookAhead(0, low) : riders;
}

bool PetManager::HeldByRiders() const { return speedMove > 0 && RidersView() == Ahead::Near; }

}  // namespace game
