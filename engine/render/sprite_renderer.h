#pragma once
// Draws a sprite at its object's placement: tinted by `color`, mirrored by a negative scale or
// the flip flags, ordered by sorting layer and order. Clips may drive "alpha", "red", "green",
// "blue" and "visible".
#include <string_view>

#include "engine/anim/animatable.h"
#include "engine/core/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_ref.h"

namespace engine {

class SpriteRenderer : public Renderer, public Animatable {
public:
    SpriteRef sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    SpritePtr currentSprite() const { return sprite.get(); }
    void SetSprite(SpritePtr s) { sprite = SpriteRef(std::move(s)); }

    // Gives this renderer its own copy of its sprite's texture (same rectangle, pivot and
    // pixels per unit) and returns it; painting the copy changes no other renderer and not the
    // source. Null when there is no sprite.
    TexturePtr MakeWritableCopy();

    // World-space corners of the drawn quad: bottom-left, bottom-right, top-right, top-left.
    bool WorldCorners(Vec2 out[4]) const;

    void Draw(Painter& painter, const Camera& camera) override;
    bool SetAnimatedValue(std::string_view property, float value) override;
};

}  // namespace engine
