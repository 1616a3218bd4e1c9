#pragma once
// What taking a ranged item of each kind does to its fighter (data/weapons/ranged_kinds.json):
// the reach of its aiming ray, the walk clip's speed by skin, and the item's own settings in the
// hand (gravity before or after the grip, box collider off, lighter right arm, a fresh grip
// right after the first one).
#include <array>
#include <optional>
#include <string>

#include "game/weapons/firearms/ranged_item_type.h"

namespace game {

struct RangedKindRow {
    float reach = 0;  // weaponReach
    // Walk clip speed for a robot, a bamboo and a human or skeleton fighter; none: unchanged.
    std::optional<std::array<float, 3>> walk;
    std::optional<float> gravityBeforeGrip;
    std::optional<float> gravityAfterGrip;
    std::optional<float> rightArmMass;
    bool colliderOff = false;
    bool regripAtOnce = false;
};

class RangedKinds {
public:
    const RangedKindRow& operator[](RangedItemType t) const { return rows_[static_cast<int>(t)]; }

    // Reads the table; throws DataError naming the file and field at fault. Every kind must
    // have a row.
    static RangedKinds Load(const std::string& path);
    // The table the fighters use: set at start-up, else read from the data folder on first use.
    static const RangedKinds& Current();
    static void SetCurrent(RangedKinds table);

private:
    std::array<RangedKindRow, kRangedItemTypeCount> rows_{};
};

}  // namespace game
