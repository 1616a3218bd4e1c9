/*
 * Draws a label in the world as a quad on the screen: the line height in world units becomes
 * pixels at the camera's current zoom, the font code supplies a texture for that size, and the
 * quad is laid out around the projected position.
 */
#include "engine/render/text_renderer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/fonts.h"
#include "engine/render/painter.h"
#include "engine/render/renderer_fields.h"

namespace engine {

RB_COMPONENT(TextRenderer) {
    f.Field("text", &TextRenderer::text);
    f.Field("size", &TextRenderer::size);
    f.Field("color", &TextRenderer::color);
    f.Field("anchor", &TextRenderer::anchor);
    f.Field("bold", &TextRenderer::bold);
    DescribeRendererFields(f);
}

void TextRenderer::Draw(Painter& painter, const Camera& camera) {
    const float upp = camera.unitsPerPixel();
    if (text.empty() || upp <= 0 || color.a <= 0) return;
    const Vec3 scale = transform().lossyScale();
    // With size 0.5, a y scale of 2 and 0.01 units per pixel this is 100 pixels, requested below
    // as font size 85.
    const float pixels = size * std::fabs(scale.y) / upp;
    // SDL_ttf's size is the em height; a line is about 1.17 em for DejaVu.
    TexturePtr tex = Fonts::Current().Render(text, static_cast<int>(std::lround(pixels / 1.17f)), anchor, bold);
    if (!tex) return;
    const Vec2 at = camera.WorldToScreenPoint(transform().position().xy());
    const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    // Whole-pixel corners keep the glyphs sharp, since the quad has exactly the texture's size.
    // UpperLeft subtracts the full height, so the block hangs below its point.
    const float x = std::round(at.x - w * AnchorX(anchor)), y = std::round(at.y - h * AnchorY(anchor));
    const Vec2 q[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    painter.DrawTexture(tex, {0, 0, tex->width(), tex->height()}, q, color);
}

}  // namespace engine
