// Taking up a shield: the item goes, a carried shield of its kind hangs on the left lower arm,
// which is raised toward the facing, and the walk slows for the heavier kinds.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/bodyparts/body_part.h"
#include "game/core/data_tables.h"
#include "game/fighter/character_controller.h"
#include "game/fighter/pickup_parts.h"
#include "game/fighter/pickup_tables.h"
#include "game/weapons/melee/shield_manager.h"
#include "game/weapons/melee/stabbing_manager.h"

namespace game {

using engine::GameObject;
using engine::Vec3;

bool CharacterController::Pick_Shield(GameObject* item) {
    ShieldManager* m = item ? item->GetComponent<ShieldManager>() : nullptr;
    if (!m || isShield) return false;
    // Both hands taken: a two-handed ranged item or a two-handed melee weapon.
    if (ranged)
        if (const auto* held = ranged->GetComponent<ISearchableItem>(); held && !held->LeavesShieldHandFree()) return false;
    if (const auto* melee = stabbing ? stabbing->GetComponent<StabbingManager>() : nullptr;
        melee && NeedsBothHands(melee->itemTypeStabbing))
        return false;
    pickup::PlayItemSound();

    // The item is gone before its own contact step may run: the taker gets the bonus here.
    if (BodyPart* part = PartOf(Belly)) m->GiveBonus(*part);

    const PickupTables& tables = PickupTables::Current();
    const ShieldRow& row = tables.Shield(m->item);
    world().Destroy(item);
    isShield = true;
    SetTarget(LowerHandLeft, isFaceR ? 90.0f : -90.0f);
    if (LowerHandLeft)
        if (const engine::TemplateRef* piece = pickup::Piece(ArmorPieces(), row.piece))
            Spawn_Shield(*piece, pickup::AlongArm(LowerHandLeft->transform(), tables.shieldDrop, isFaceR).position,
                         *LowerHandLeft);
    if (row.walk) speedAnim = row.walk->For(*this, speedAnim);

    m->isPicked = true;
    FinishPickUp(false);
    isShield = true;
    return true;
}

GameObject* CharacterController::Spawn_Shield(const engine::TemplateRef& piece, Vec3 at, engine::Rigidbody2D& arm) {
    SetPartMass(LowerHandLeft, PickupTables::Current().shieldArmMass);
    if (!piece) return nullptr;
    GameObject& copy = world().Instantiate(*piece.get(), at, pickup::AlongArm(arm.transform(), 0, isFaceR).euler);
    copy.transform().SetParent(&arm.transform(), true);
    const int layer = pickup::PutOnHeldLayer(copy, isPlayer_Left);
    if (layer >= 0) LayerIgnoreRaycast = layer;
    return &copy;
}

}  // namespace game
