// Dressing: an armour pick-up of the fighter's side becomes pieces of its suit on the body
// parts (they move, turn and mirror with them), or switches on the fighter's own jetpack or
// broom (flying_mounts.cpp). A pick-up that changes nothing is refused and stays free.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/bodyparts/body_part.h"
#include "game/core/data_tables.h"
#include "game/fighter/character_controller.h"
#include "game/fighter/pickup_parts.h"
#include "game/fighter/pickup_tables.h"
#include "game/weapons/melee/armor_manager.h"

namespace game {

using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vec3;

bool CharacterController::Pick_Armor(GameObject* item) {
    ArmorManager* m = item ? item->GetComponent<ArmorManager>() : nullptr;
    if (!m) return false;
    // The item is gone before its own overlap step may run: the taker gets the bonus here.
    auto bonus = [&] {
        if (BodyPart* part = PartOf(Belly)) m->GiveBonus(*part);
    };

    if (m->item == ArmorKind::Broom) {
        if (isBroom) return false;
        bonus();
        if (!MountBroom(item)) return false;
    } else if (isArmor || m->item == ArmorKind::bookMagic) {
        return false;
    } else if (m->item == ArmorKind::JetPack) {
        bonus();
        if (!PutOnJetpack(item)) return false;
        pickup::PlayItemSound();
    } else {
        const SuitRow* suit = PickupTables::Current().Suit(m->item);
        if (!suit) return false;
        isArmor = true;
        pickup::PlayItemSound();
        bonus();
        world().Destroy(item);
        const Armor* table = ArmorPieces();
        for (const SuitPiece& p : suit->pieces) {
            Rigidbody2D* part = (this->*p.part).get();
            const engine::TemplateRef* piece = pickup::Piece(table, p.field);
            if (!part || !piece) continue;
            Spawn_BodyArmor(*piece, pickup::OnPart(part->transform(), p.offset.At(isFaceR, isPlayer_Left)), *part);
        }
        if (suit->walk) speedAnim = suit->walk->For(*this, speedAnim);
    }

    m->isPicked = true;
    FinishPickUp(false);
    return true;
}

// The copy, never the template, takes the facing's scale.
GameObject* CharacterController::Spawn_BodyArmor(const engine::TemplateRef& piece, Vec3 at, Rigidbody2D& part) {
    if (!piece) return nullptr;
    GameObject& copy = world().Instantiate(*piece.get(), at, part.transform().eulerAngles());
    copy.transform().SetLocalScale({isFaceR ? 1.0f : -1.0f, 1, 1});
    copy.transform().SetParent(&part.transform(), true);
    return &copy;
}

}  // namespace game
