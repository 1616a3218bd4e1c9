#pragma once
// A sprite: a rectangle of a texture with a pivot, drawn at pixelsPerUnit texture pixels per
// world unit (100 by default, so a 100-pixel wide sprite is one unit wide).
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;  // bottom-left corner and size, in texture pixels
    constexpr bool operator==(const PixelRect&) const = default;
};

struct Sprite {
    std::string name;
    TexturePtr texture;
    PixelRect rect;
    Vec2 pivot{0.5f, 0.5f};  // in 0..1 of the rectangle, from its bottom-left
    float pixelsPerUnit = 100;
    // Edges kept unstretched when drawn sliced (left, bottom, right, top), in texture pixels.
    int border[4] = {0, 0, 0, 0};
    bool hasBorder() const { return border[0] || border[1] || border[2] || border[3]; }

    // A sprite over the whole texture.
    static std::shared_ptr<Sprite> Create(TexturePtr texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    static std::shared_ptr<Sprite> Create(TexturePtr texture, PixelRect rect, Vec2 pivot, float pixelsPerUnit = 100);

    Vec2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }  // world units
    // Local-space corner offsets of the drawn quad (bottom-left and top-right).
    Vec2 localMin() const { return {-pivot.x * size().x, -pivot.y * size().y}; }
    Vec2 localMax() const { return localMin() + size(); }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
