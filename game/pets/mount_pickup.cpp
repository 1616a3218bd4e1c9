/*
 * Keeps one pickup component per mount root and, on contact, runs the touch pickup for each seated
 * rider.
 */
#include "game/pets/mount_pickup.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/bodyparts/touch_pickup.h"
#include "game/fighter/character_controller.h"
#include "game/pets/pet_manager.h"

namespace game {

// Calling this again for the same root reuses the component and only points it at `pet`, so
// seating a second rider does not double the offers.
MountPickup& MountPickup::On(engine::GameObject& mountRoot, PetManager& pet) {
    MountPickup* p = mountRoot.GetComponent<MountPickup>();
    if (!p) p = mountRoot.AddComponent<MountPickup>();
    p->pet_ = &pet;
    return *p;
}

void MountPickup::Offer(const engine::Collision2D& collision) {
    PetManager* pet = pet_.get();
    if (!pet || pet->isDie || !collision.collider || !collision.gameObject) return;
    const engine::GameObject& tagged = collision.collider->gameObject();
    for (CharacterController* rider : pet->SeatedRiders()) OfferTouchedItem(*rider, tagged, *collision.gameObject);
}

}  // namespace game
