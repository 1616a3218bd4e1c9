/*
 * Places a sprite's rectangle in the world through its object's transform, then on the screen
 * through the camera, and hands the quad to the painter. The sprite is resolved through SpriteRef
 * at each use, so one held by name may be painted by the library on the first draw.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer_fields.h"

namespace engine {

RB_COMPONENT(SpriteRenderer) {
    f.Field("sprite", &SpriteRenderer::sprite);
    f.Field("color", &SpriteRenderer::color);
    f.Field("flipX", &SpriteRenderer::flipX);
    f.Field("flipY", &SpriteRenderer::flipY);
    DescribeRendererFields(f);
}

TexturePtr SpriteRenderer::MakeWritableCopy() {
    SpritePtr s = sprite.get();
    if (!s || !s->texture) return nullptr;
    TexturePtr copy = s->texture->Copy(s->texture->name() + " (copy)");
    // The Sprite is copied too, since the original may be shared with other renderers and is const
    // through SpritePtr.
    auto own = std::make_shared<Sprite>(*s);
    own->texture = copy;
    own->pivot = {0.5f, 0.5f};
    // The field now holds the sprite itself, so a later change to the library under that name no
    // longer reaches this renderer.
    sprite = SpriteRef(SpritePtr(own));
    return copy;
}

// When there is no sprite, out is left untouched and must not be read.
bool SpriteRenderer::WorldCorners(Vec2 out[4]) const {
    SpritePtr s = sprite.get();
    if (!s) return false;
    Vec2 lo = s->localMin(), hi = s->localMax();
    if (flipX) std::swap(lo.x, hi.x), lo.x = -lo.x, hi.x = -hi.x;
    if (flipY) std::swap(lo.y, hi.y), lo.y = -lo.y, hi.y = -hi.y;
    const Affine2 m = transform().localToWorld();
    out[0] = m.apply({lo.x, lo.y});
    out[1] = m.apply({hi.x, lo.y});
    out[2] = m.apply({hi.x, hi.y});
    out[3] = m.apply({lo.x, hi.y});
    return true;
}

void SpriteRenderer::Draw(Painter& painter, const Camera& camera) {
    SpritePtr s = sprite.get();
    Vec2 corners[4];
    // WorldCorners fills the corners as part of this test, so it has to pass before they are
    // converted in place below.
    if (!s || color.a <= 0 || !WorldCorners(corners)) return;
    for (Vec2& c : corners) c = camera.WorldToScreenPoint(c);
    painter.DrawTexture(s->texture, s->rect, corners, color);
}

bool SpriteRenderer::SetAnimatedValue(std::string_view property, float value) {
    // Colour values are stored as given, without limits. "visible" switches the whole component at
    // 0.5, whereas an alpha of 0 leaves it enabled and only makes Draw return early.
    if (property == "alpha") color.a = value;
    else if (property == "red") color.r = value;
    else if (property == "green") color.g = value;
    else if (property == "blue") color.b = value;
    else if (property == "visible") SetEnabled(value >= 0.5f);
    else return false;
    return true;
}

}  // namespace engine
