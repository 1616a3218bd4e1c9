#pragma once
// The designer's wound table (data/bodyparts/wounds.json): for each skin and part kind the two
// health thresholds and the pixel rectangles its wound routine paints, the leg painters' bands
// and torso patterns, and how fast each skin bleeds out. What each band does (bleeding, breaking, death) is behaviour and
// lives with the body part.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/bodyparts/wound_kind.h"

namespace game {

// Columns x0..x1 and rows y0..y1, both inclusive, in the whole texture.
struct PixelBox {
    int x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

struct WoundRule {
    std::optional<float> upper;  // none: no wound band (the skeleton)
    float lower = 0;
    std::optional<PixelBox> always;  // painted on every call, before the health step
    std::optional<PixelBox> wound, hole;
    std::vector<int> clearColumns;  // columns the hole block always clears
    std::vector<std::pair<int, int>> woundSkip;  // pixels the wound block leaves out
};

// A fixed picture written at a place: rows listed from the top, '1'/'2'/'3' a shade, 'o' clear,
// ' ' untouched.
struct PixelPattern {
    int left = 0, top = 0;
    std::vector<std::string> rows;
};

enum class LegBand { Ragdoll = 0, Bamboo, Android };
enum class TorsoPattern { Chest_Holes = 0, Belly_Holes, Hip_Holes, Chest_Wound, Belly_Wound, Hip_Wound };

struct LegBandBoxes {
    PixelBox wound, holes;
};

class WoundTable {
public:
    const WoundRule& rule(Skin skin, WoundPart part) const {
        return rules_[static_cast<int>(skin)][static_cast<int>(part)];
    }
    const LegBandBoxes& legBand(LegBand b) const { return legBands_[static_cast<int>(b)]; }
    const PixelPattern& pattern(TorsoPattern p) const { return patterns_[static_cast<int>(p)]; }
    // Health a bleeding part of the skin loses per bleed-out step (0.01 s).
    float bleedDrain(Skin skin) const { return bleedDrain_[static_cast<int>(skin)]; }

    // Reads a table file; throws DataError naming the file and the field at fault.
    static WoundTable Load(const std::string& path);
    // The table the body parts use: set by the game's start-up, else read from the data folder
    // on first use.
    static const WoundTable& Current();
    static void SetCurrent(WoundTable table);

private:
    std::array<std::array<WoundRule, kWoundPartCount>, kSkinCount> rules_;
    std::array<LegBandBoxes, 3> legBands_;
    std::array<PixelPattern, 6> patterns_;
    std::array<float, kSkinCount> bleedDrain_{};
};

}  // namespace game
