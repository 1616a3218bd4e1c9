/*
 * Swaps an object's sprite for one over a private copy of its texture, which the caller keeps as
 * its canvas.
 */
#include "game/bodyparts/sprite_copy.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

engine::TexturePtr ShowThroughCopy(engine::Component& owner, engine::TexturePtr& canvas) {
    auto* renderer = owner.GetComponent<engine::SpriteRenderer>();
    engine::SpritePtr shown = renderer ? renderer->currentSprite() : nullptr;
    // The caller's canvas is still untouched here, so an early return keeps its old value.
    if (!shown || !shown->texture) return nullptr;  // nothing to copy: nothing to paint
    canvas = shown->texture->Copy(shown->texture->name() + "#" + owner.gameObject().name());
    renderer->SetSprite(engine::Sprite::Create(canvas, shown->rect, {0.5f, 0.5f}, 100));
    return canvas;
}

}  // namespace game
