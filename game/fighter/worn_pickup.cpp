// Bomb vests and head items: the taken item goes and the piece of the fighter's team is worn on
// Belly or on the head. What the piece then does is its own template's behaviour.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/fighter/character_controller.h"
#include "game/fighter/pickup_parts.h"
#include "game/fighter/pickup_tables.h"
#include "game/fighter/worn_items.h"

namespace game {

using engine::GameObject;

namespace {
// Wears the team's piece of the row on `part`; the item goes (and, as it goes, floats).
void Wear(CharacterController& c, GameObject& item, const WornRow& row, const engine::Ref<engine::Rigidbody2D>& part,
          const Armor* table) {
    c.world().Destroy(&item);
    if (engine::Rigidbody2D* rb = pickup::BodyOf(item)) rb->SetGravityScale(0.5f);
    if (!part) return;
    if (const engine::TemplateRef* piece = pickup::Piece(table, c.isPlayer_Left ? row.left : row.right)) {
        c.Spawn_BodyArmor(*piece, pickup::OnPart(part->transform(), row.offset.At(c.isFaceR, c.isPlayer_Left)), *part);
    }
}
}  // namespace

bool CharacterController::Pick_Bomb(GameObject* item) {
    IBombDescriptor* d = item ? item->GetComponent<IBombDescriptor>() : nullptr;
    if (isBomb || !d) return false;
    pickup::PlayItemSound();
    Wear(*this, *item, PickupTables::Current().Vest(d->BombItemKind()), Belly, ArmorPieces());
    d->MarkPicked();
    FinishPickUp(false);
    isBomb = true;
    return true;
}

bool CharacterController::Pick_HeadItem(GameObject* item) {
    IHeadItemDescriptor* d = item ? item->GetComponent<IHeadItemDescriptor>() : nullptr;
    if (isHeadItem || !d) return false;
    pickup::PlayItemSound();
    Wear(*this, *item, PickupTables::Current().HeadItem(d->HeadItemKind()), Head, ArmorPieces());
    d->MarkPicked();
    FinishPickUp(false);
    isHeadItem = true;
    return true;
}

}  // namespace game
