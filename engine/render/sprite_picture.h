#pragma once
// A picture composed on the CPU from sprites placed in one plane: a template's look drawn into
// a small texture (a drawer button's picture). Sprites draw in list order, later ones on top,
// tinted and blended by their alpha; each picture pixel averages a few texture samples, so a
// large sprite shrinks without speckle.
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

struct PlacedSprite {
    SpritePtr sprite;
    Vec2 corners[4];  // the sprite rectangle's bottom-left, bottom-right, top-right, top-left
    Color tint = Color::White();
};

// A part of the sprites' bounds, in fractions of them: left, bottom, right, top.
struct PictureCrop {
    float left = 0, bottom = 0, right = 1, top = 1;
    bool whole() const { return left <= 0 && bottom <= 0 && right >= 1 && top >= 1; }
    constexpr bool operator==(const PictureCrop&) const = default;
    constexpr auto operator<=>(const PictureCrop&) const = default;
};

// The sprites' bounds (or the cropped part of them), fitted with their aspect into at most
// `longSide` pixels on the longer side, `margin` pixels kept clear all round. Null when no sprite
// has an area.
TexturePtr ComposePicture(const std::vector<PlacedSprite>& sprites, int longSide, int margin = 2, PictureCrop crop = {});

}  // namespace engine
