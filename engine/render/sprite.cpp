/*
 * Both overloads end in one place: the first works out the full rectangle, the second fills in the
 * fields.
 */
#include "engine/render/sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Vec2 pivot, float pixelsPerUnit) {
    // Measured before the texture is moved away; no texture gives an empty rectangle.
    PixelRect r{0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0};
    return Create(std::move(texture), r, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, PixelRect rect, Vec2 pivot, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->name = texture ? texture->name() : std::string();
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    // Sprite::size() divides by this, so zero or less becomes 100.
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return s;
}

}  // namespace engine
