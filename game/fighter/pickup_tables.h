#pragma once
// The designer's tables for what taking a melee weapon, a shield, armour, a bomb vest or a head
// item does to a fighter (data/weapons/melee_kinds.json, data/weapons/armour_suits.json): reach,
// pace, grip and walk speed per melee kind; the carried shields; which armour-table piece goes
// on which body part of each suit and where; the head and vest pieces.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/fighter/worn_items.h"
#include "game/weapons/melee/melee_kinds.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class CharacterController;

// The walk clip's speed by skin: robot, bamboo, human or skeleton (tested in that order).
struct WalkSpeeds {
    float robot = 0, bamboo = 0, human = 0;
    // The speed for this fighter's skin; `current` for a fighter with no skin flag.
    float For(const CharacterController& c, float current) const;
};

enum class MeleeGrip { None, OneHand, TwoHands, Pieces };

struct MeleeKindRow {
    std::optional<float> itemGravity;  // the item's gravity scale
    std::optional<float> armMass;      // masses of the right upper and lower arm
    std::optional<float> reach;        // meleeReach
    std::optional<float> pace;         // speed_Stabbing
    MeleeGrip grip = MeleeGrip::None;
    std::optional<WalkSpeeds> walk;
    bool itemAnimator = false;
    std::string rightPiece, leftPiece;  // armour-table fields for the pieces grip; empty: none
};

struct ShieldRow {
    std::string piece;
    std::optional<WalkSpeeds> walk;
};

// Offset of a worn piece from its body part (world units).
struct PieceOffset {
    enum class Mode { Fixed, Facing, Side };
    Mode mode = Mode::Fixed;
    engine::Vec2 a;  // fixed, facing right, or the left team's
    engine::Vec2 b;  // the right team's (Side)
    engine::Vec2 At(bool faceRight, bool leftTeam) const;
};

using PartBody = engine::Ref<engine::Rigidbody2D> CharacterController::*;

struct SuitPiece {
    PartBody part = nullptr;
    std::string field;  // the armour-table field
    PieceOffset offset;
};

struct SuitRow {
    std::vector<SuitPiece> pieces;  // in the order they are put on
    std::optional<WalkSpeeds> walk;
};

struct WornRow {
    std::string left, right;  // armour-table fields by the fighter's team
    PieceOffset offset;
};

class PickupTables {
public:
    std::array<MeleeKindRow, kStabbingKindCount> melee;
    float pieceDrop = 0.5f;
    std::array<ShieldRow, kShieldKindCount> shields;
    float shieldDrop = 1, shieldArmMass = 0.2f;
    std::array<std::optional<SuitRow>, kArmorKindCount> suits;  // the wearable sets only
    std::array<WornRow, 6> headItems;
    std::array<WornRow, 2> vests;

    const MeleeKindRow& Melee(StabbingItemType k) const { return melee[static_cast<size_t>(k)]; }
    const ShieldRow& Shield(ShieldItemType k) const { return shields[static_cast<size_t>(k)]; }
    const SuitRow* Suit(ArmorKind k) const {
        const auto& s = suits[static_cast<size_t>(k)];
        return s ? &*s : nullptr;
    }
    const WornRow& HeadItem(BlastItemType k) const { return headItems[static_cast<size_t>(k)]; }
    const WornRow& Vest(BombKind k) const { return vests[static_cast<size_t>(k)]; }

    // Reads <dataDir>/weapons/melee_kinds.json and armour_suits.json; throws DataError naming
    // the file and the field at fault.
    static PickupTables Load(const std::string& dataDir);
    // The tables the pick-ups use: set at start-up, else read from the data folder on first use.
    static const PickupTables& Current();
    static void SetCurrent(PickupTables tables);
};

}  // namespace game
