// What the fighter does with the items it holds or may pick up. The guns, thrown weapons,
// blades, armour, mounts and magic items bring their own components; this file is the one place
// where the fighter talks to them. Until such an item is held, every step here does nothing, so
// a bare-handed fighter fights, dies and is removed without any of them.
#include "engine/core/game_object.h"
#include "game/fighter/character_controller.h"

namespace game {

// The held ranged item's steps are in ranged_pickup.cpp.

// --- held melee item ---

bool CharacterController::HeldMeleeIsPoint2() const { return false; }
void CharacterController::PlayHeldMeleeSwing() {}
void CharacterController::DisarmHeldMelee() {}

// --- grip after a turn ---

void CharacterController::ResetFace_Weapon() {
    if (isStabbing) {
        SetTarget(UpHandLeft, 0);
        SetTarget(UpHandRight, 0);
        SetTarget(LowerHandRight, 0);
        if (!isShield) SetTarget(LowerHandLeft, 0);
        if (stabbing) GripHeldItem();
    } else if (ranged) {
        GripHeldRanged();
    }
}

void CharacterController::GripHeldItem() {}

bool CharacterController::BookHasTargets() const { return false; }

// --- freezing ---

void CharacterController::ICE_Attack() {}

// The item-search handlers are in item_search.cpp.

// --- pick-ups offered by the body parts ---

bool CharacterController::Pick_Stabbing(engine::GameObject*) { return false; }
bool CharacterController::Pick_Armor(engine::GameObject*) { return false; }
bool CharacterController::Pick_Shield(engine::GameObject*) { return false; }
bool CharacterController::Pick_Xmen(engine::GameObject*) { return false; }
bool CharacterController::Pick_Bomb(engine::GameObject*) { return false; }
bool CharacterController::Pick_PetMounst(engine::GameObject*) { return false; }

}  // namespace game
