// What the fighter does with the items it holds or may pick up. The guns, thrown weapons,
// blades, armour, mounts and magic items bring their own components; this file is the one place
// where the fighter talks to them. Until such an item is held, every step here does nothing, so
// a bare-handed fighter fights, dies and is removed without any of them.
#include "engine/core/game_object.h"
#include "game/fighter/character_controller.h"

namespace game {

// The held ranged item's steps are in ranged_pickup.cpp.

// The held melee item, its grips and the other melee, shield, armour, vest and head-item
// pick-ups are in melee_pickup.cpp, shield_pickup.cpp, armour_pickup.cpp and worn_pickup.cpp;
// freezing is in freezing.cpp.

// --- grip after a turn ---

void CharacterController::ResetFace_Weapon() {
    if (isStabbing) {
        SetTarget(UpHandLeft, 0);
        SetTarget(UpHandRight, 0);
        SetTarget(LowerHandRight, 0);
        if (!isShield) SetTarget(LowerHandLeft, 0);
        if (stabbing) GripHeldMelee();
    } else if (ranged) {
        GripHeldRanged();
    }
}

void CharacterController::GripHeldItem() {}

// The item-search handlers are in item_search.cpp.

}  // namespace game
