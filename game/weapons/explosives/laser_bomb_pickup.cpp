/*
 * Turns a touch into a worn vest: it goes from the touched part to its fighter and that fighter's
 * Belly, looks up the vest piece for the item's side and hangs a copy on the torso. A touch that
 * fails before the torso is found leaves the item in place for the next one. Once
 * PutOnLaserBombVest is entered the item is spent, even if no vest comes of it.
 */
#include "game/weapons/explosives/laser_bomb_pickup.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/bodyparts/body_part.h"
#include "game/bodyparts/body_part_damage.h"
#include "game/core/data_tables.h"
#include "game/fighter/character_controller.h"
#include "game/fighter/pickup_parts.h"
#include "game/fighter/pickup_tables.h"

namespace game {

RB_COMPONENT(LaserBombPickup) { f.Field("isLeft", &LaserBombPickup::isLeft); }

void LaserBombPickup::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* o = collision.gameObject;
    if (used_ || !o || !o->GetComponent<IBodyPartDamage>()) return;
    auto* part = o->GetComponent<BodyPart>();
    CharacterController* fighter = part ? part->player.get() : nullptr;
    if (!fighter || !fighter->Belly) return;
    PutOnLaserBombVest(fighter->Belly->gameObject());
}

engine::GameObject* LaserBombPickup::PutOnLaserBombVest(engine::GameObject& torso) {
    // Set before the lookups, which can each return early. isLeft is still read after the Destroy
    // call, so the item has to outlive this method.
    used_ = true;
    world().Destroy(&gameObject());
    if (!DataTables::Loaded()) return nullptr;
    const WornRow& row = PickupTables::Current().Vest(BombKind::LaserBombVest);
    const engine::TemplateRef* vest = pickup::Piece(&DataTables::Current().dataArmor.data, isLeft ? row.left : row.right);
    // A missing entry and an entry with an empty template end alike: null, with nothing put on the
    // torso.
    if (!vest || !*vest) return nullptr;
    engine::Transform& t = torso.transform();
    // The vest keeps its template's own scale: it is the item's side, not the wearer's facing.
    engine::GameObject& copy = world().Instantiate(*vest->get(), t.position(), t.eulerAngles());
    copy.transform().SetParent(&t, true);
    return &copy;
}

}  // namespace game
