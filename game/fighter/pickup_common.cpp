// The common ending of the melee, shield, armour, vest and head-item pick-ups, and the steps
// they share.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/core/audio_manager.h"
#include "game/core/data_tables.h"
#include "game/core/game_manager.h"
#include "game/fighter/character_controller.h"
#include "game/fighter/pickup_parts.h"
#include "game/weapons/melee/held_weapon_layer.h"

namespace game {

namespace pickup {

const engine::TemplateRef* Piece(const Armor* table, const std::string& field) {
    if (!table || field.empty() || !table->Has(field)) return nullptr;
    const engine::TemplateRef& ref = (*table)[field];
    // A field that is present but holds an empty reference also gives null, so callers need only
    // one test.
    return ref ? &ref : nullptr;
}

namespace {
void SetLayerBelow(engine::GameObject& o, int layer) {
    o.SetLayer(layer);
    for (engine::Transform* child : o.transform().children()) SetLayerBelow(child->gameObject(), layer);
}
}  // namespace

int PutOnHeldLayer(engine::GameObject& o, bool left) {
    const int layer = HeldWeaponLayer::Index(o.world().layers(), left);
    if (layer >= 0) SetLayerBelow(o, layer);
    return layer;
}

void PlayItemSound() {
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySoundFX(audio.itemUser);
}

engine::Rigidbody2D* BodyOf(engine::GameObject& item) { return item.GetComponent<engine::Rigidbody2D>(); }

engine::Vec3 OnPart(const engine::Transform& part, engine::Vec2 offset) {
    return part.position() + engine::Vec3{part.TransformDirection(offset), 0};
}

ArmPlace AlongArm(const engine::Transform& arm, float drop, bool faceRight) {
    const float a = arm.angle();
    // The half turn about x reverses the sense of z, hence the swapped signs: an arm at 30 degrees
    // gives z = -60 facing right and z = 60 facing left.
    return {OnPart(arm, {0, -drop}), faceRight ? engine::Vec3{0, 0, a - 90} : engine::Vec3{180, 0, 90 - a}};
}

}  // namespace pickup

const Armor* CharacterController::ArmorPieces() const {
    // The fighter's own table wins over the shared one. The result is null while no tables are
    // loaded, which Piece accepts.
    if (dataArmor) return &dataArmor->data;
    return DataTables::Loaded() ? &DataTables::Current().dataArmor.data : nullptr;
}

// In battle the fighter fights on with what it took; before it, it stands and looks again for
// the kinds it still lacks.
void CharacterController::FinishPickUp(bool melee) {
    GameManager* gm = GameManager::Instance.get();
    // With no game manager the fighter is treated as being before the battle.
    if (gm && gm->isBattle) {
        if (isPlayer_Left) Battle_L();
        else Battle_R();
    } else {
        EnterStanding();
        if (melee) {
            ResetAllBody();
        } else if (!isPetMounts) {
            // Only the legs are straightened here, and only on foot: a rider's leg targets belong
            // to the riding pose, which zeroes would undo.
            for (const engine::Ref<engine::Rigidbody2D>* leg : {&UpLegLeft, &UpLegRight, &LowerLegLeft, &LowerLegRight})
                SetTarget(*leg, 0);
        }
        StopCoroutine(Move_L);
        StopCoroutine(Move_R);
        // Cleared once stopped, so neither handle still refers to an ended walk routine.
        Move_L = Move_R = 0;
    }
    // Both branches reach this, so the searches restart during a battle too.
    RestartItemSearches();
    OffActionSound();
}

}  // namespace game
