/*
 * Cuts the sprite of each listed body part out of one shared atlas texture, matching names to
 * rectangles by position in the two lists.
 */
#include "game/fighter/fighter_look.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace game {

RB_COMPONENT(FighterLook) {
    f.Field("atlas", &FighterLook::atlas);
    f.Field("pieces", &FighterLook::pieces);
    f.Field("rects", &FighterLook::rects, engine::range::Between(0, 4096));
}

void FighterLook::PaintLook() {
    engine::SpritePtr whole = atlas.get();
    if (!whole || !whole->texture) return;
    // The shorter list sets the count: 10 names with 8 rectangles paint 8 pieces, and the last two
    // names are passed over without a warning.
    const size_t n = std::min(pieces.size(), rects.size());
    for (size_t k = 0; k < n; ++k) {
        const std::vector<int>& r = rects[k];
        engine::Transform* t = transform().Find(pieces[k]);
        engine::SpriteRenderer* renderer = t ? t->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
        // The size test must come before r[0] to r[3] are read; a piece that fails here keeps its
        // present sprite and the rest are still painted.
        if (!renderer || r.size() != 4) {
            engine::LogWarning("fighter picture: no sprite renderer or rectangle for \"", pieces[k], "\"");
            continue;
        }
        renderer->SetSprite(engine::Sprite::Create(whole->texture, engine::PixelRect{r[0], r[1], r[2], r[3]},
                                                   {0.5f, 0.5f}, whole->pixelsPerUnit));
    }
}

}  // namespace game
