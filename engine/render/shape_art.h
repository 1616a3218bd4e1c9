#pragma once
// Flat procedural art: a texture painted from a list of shapes, in texture pixels with (0, 0) at
// the bottom-left. Edges are anti-aliased from each shape's distance field. Description (JSON):
//   { "size": [w, h], "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "border": [l, b, r, t], "detail": 1,
//     "palette": { "main": "#3b6fd6", "dark": "#1d3a7a" },
//     "shapes": [
//       { "shape": "roundRect", "rect": [x, y, w, h], "radius": 6 },
//       { "shape": "circle", "center": [x, y], "radius": r },
//       { "shape": "ellipse", "center": [x, y], "radii": [rx, ry] },
//       { "shape": "capsule", "from": [x, y], "to": [x, y], "radius": r },
//       { "shape": "polygon", "points": [[x, y], ...] },
//     each with "fill" (a colour, or "$key" of the palette), optional "outline" and "outlineWidth"
//     (drawn inside the edge), "gradient": { "to": colour, "direction": "vertical"|"horizontal" },
//     "stripes": { "color": colour, "width": px, "gap": px, "angle": degrees },
//     "erase": true (cuts the shape out of what lies beneath) ] }
// A palette given when painting replaces entries of the description's own palette, so one shape
// list serves every skin ("torso" in blue and in red). "detail": n paints n × n texture pixels
// for each pixel of the description (size, pixels per unit and border grow with it), so art
// that is shown large keeps smooth edges without its shapes being written again.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

using Palette = std::map<std::string, Color>;

struct ArtDescription {
    int width = 32;
    int height = 32;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    int border[4] = {0, 0, 0, 0};  // "border": [left, bottom, right, top] for sliced drawing
    int detail = 1;                 // texture pixels along each description pixel
    Palette palette;
    nlohmann::json shapes = nlohmann::json::array();  // checked by ParseArtDescription
};

// Checks a description; throws std::runtime_error naming the shape and field at fault.
ArtDescription ParseArtDescription(const nlohmann::json& j);
// Paints the texture; `skin` entries override the description's palette. An unknown "$key"
// throws naming the key.
TexturePtr PaintArt(const ArtDescription& art, const Palette& skin = {}, const std::string& name = {});
SpritePtr MakeArtSprite(const ArtDescription& art, const Palette& skin = {}, const std::string& name = {});

}  // namespace engine
