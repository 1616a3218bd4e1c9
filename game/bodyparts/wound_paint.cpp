/*
 * Paints wounds into one texture, from random draws over a box or from fixed colours. Random
 * shades come from one step that also reports the last shade drawn, and writes pass through one
 * step that tolerates a missing canvas. The draws share one random source, so changing a loop's
 * order or its number of draws shifts later results.
 */
#include "game/bodyparts/wound_paint.h"

#include <algorithm>

namespace game {

const engine::Color& WoundBrush::DrawShade() {
    // The upper bound is exclusive, so the index is 0, 1 or 2.
    const engine::Color& c = shades_[random_.Range(0, 3)];
    if (lastShade_) *lastShade_ = c;
    return c;
}

void WoundBrush::Put(int x, int y, const engine::Color& c) {
    if (canvas_) canvas_->SetPixel(x, y, c);
}

void WoundBrush::Shaded(const PixelBox& box, const std::vector<std::pair<int, int>>& skip) {
    for (int x = box.x0; x <= box.x1; ++x)
        for (int y = box.y0; y <= box.y1; ++y) {
            if (std::find(skip.begin(), skip.end(), std::pair{x, y}) != skip.end()) continue;
            const engine::Color& c = DrawShade();
            // The shift is -1 or 0, so a box over columns 10..12 writes to columns 9..12.
            int jitter = random_.Range(-1, 1);
            Put(x + jitter, y, c);
        }
}

void WoundBrush::PaintHoles(const PixelBox& box, const std::vector<int>& clearColumns) {
    for (int x = box.x0; x <= box.x1; ++x) {
        bool clearColumn = std::find(clearColumns.begin(), clearColumns.end(), x) != clearColumns.end();
        for (int y = box.y0; y <= box.y1; ++y) {
            // Drawn even for a clear column or a hole, so the last shade reported may be one that
            // was not painted.
            const engine::Color& c = DrawShade();
            if (clearColumn) Put(x, y, engine::Color::Clear());
            else Put(x, y, random_.Range(0, 2) == 1 ? c : engine::Color::Clear());
        }
    }
}

void WoundBrush::Solid(const PixelBox& box, const engine::Color& c) {
    for (int x = box.x0; x <= box.x1; ++x)
        for (int y = box.y0; y <= box.y1; ++y) Put(x, y, c);
}

void WoundBrush::Pattern(const PixelPattern& p) {
    for (size_t row = 0; row < p.rows.size(); ++row) {
        // Rows run downward from the top: with top 20, the third row lands on y 18.
        int y = p.top - static_cast<int>(row);
        const std::string& cells = p.rows[row];
        for (size_t col = 0; col < cells.size(); ++col) {
            int x = p.left + static_cast<int>(col);
            switch (cells[col]) {
                case '1': Put(x, y, shades_.bloodDark); break;
                case '2': Put(x, y, shades_.bloodMid); break;
                case '3': Put(x, y, shades_.bloodLight); break;
                case 'o': Put(x, y, engine::Color::Clear()); break;
                default: break;
            }
        }
    }
}

}  // namespace game
