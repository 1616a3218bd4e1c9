#pragma once
// Per-skin values of the fighter: the walk clip speed it starts with and the masses its reset
// restores. Skins are tested in a fixed order; a fighter without a skin flag gets none.
#include <optional>

namespace game {

enum class FighterSkin { Robot, Bamboo, Human, Skeleton };

struct SkinMasses {
    float head, upHand, lowerHand, chest, belly;
};

struct SkinRow {
    float walkSpeed;
    SkinMasses masses;
};

// Human and skeleton share one row.
constexpr SkinRow SkinValues(FighterSkin s) {
    switch (s) {
        case FighterSkin::Robot: return {0.34f, {14, 17, 14, 35, 52}};
        case FighterSkin::Bamboo: return {0.38f, {2, 3, 2, 6, 7}};
        case FighterSkin::Human:
        case FighterSkin::Skeleton: return {0.35f, {4, 3, 2, 10, 15}};
    }
    return {0, {}};
}

}  // namespace game
