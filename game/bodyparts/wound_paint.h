#pragma once
// Pixel painting of wounds, shared by the body parts and the leg painters. Every write goes
// through the texture's clamped addressing, so nothing lands outside it; a null texture paints
// nothing. Draws come from the world's seeded source, in the order: shade, then jitter or keep.
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "game/bodyparts/wound_table.h"

namespace game {

struct BloodShades {
    engine::Color bloodDark, bloodMid, bloodLight;
    // 0 -> shade 1, 1 -> shade 2, 2 -> shade 3.
    const engine::Color& operator[](int i) const { return i == 0 ? bloodDark : i == 1 ? bloodMid : bloodLight; }
};

class WoundBrush {
public:
    WoundBrush(engine::Texture* canvas, const BloodShades& shades, engine::Random& random,
               engine::Color* lastShade = nullptr)
        : canvas_(canvas), shades_(shades), random_(random), lastShade_(lastShade) {}

    // Random shades, each pixel shifted one column left with probability one half: the left edge
    // turns ragged, and a pixel of the box may keep its earlier colour.
    void Shaded(const PixelBox& box, const std::vector<std::pair<int, int>>& skip = {});
    // Random shades or holes, half and half; the clear columns are holes on every row.
    void PaintHoles(const PixelBox& box, const std::vector<int>& clearColumns);
    void Solid(const PixelBox& box, const engine::Color& c);
    void Pattern(const PixelPattern& p);

private:
    const engine::Color& DrawShade();
    void Put(int x, int y, const engine::Color& c);

    engine::Texture* canvas_;
    const BloodShades& shades_;
    engine::Random& random_;
    engine::Color* lastShade_;
};

}  // namespace game
