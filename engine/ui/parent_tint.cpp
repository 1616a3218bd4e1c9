/*
 * Multiplies the colour of the parent object's graphics by the tint on enable, remembering each
 * original, and writes the originals back on disable.
 */
#include "engine/ui/parent_tint.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

RB_COMPONENT(ParentTint) {
    f.Field("tint", &ParentTint::tint);
}

void ParentTint::OnEnable() {
    // Restores first, so a repeated enable does not multiply an already tinted colour.
    OnDisable();
    Transform* parent = transform().parent();
    if (!parent) return;
    for (Graphic* g : parent->gameObject().GetComponents<Graphic>()) {
        tinted_.push_back({Ref<Graphic>(g), g->color});
        g->color = g->color * tint;
    }
}

void ParentTint::OnDisable() {
    for (const Tinted& t : tinted_)
        if (Graphic* g = t.graphic.get()) g->color = t.own;
    tinted_.clear();
}

}  // namespace engine::ui
