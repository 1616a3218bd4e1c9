/*
 * Tints the target graphic each LateUpdate from the two pointer flags. Not being interactable wins
 * over pressed, and pressed over pointed-at; only tint is written, so the graphic's colour stays
 * as it was.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::ShowState(bool pointedAt, bool pressed) {
    Graphic* g = graphic();
    if (!g) return;
    if (!interactable) g->tint = disabledColor;
    else if (pressed) g->tint = pressedColor;
    else if (pointedAt) g->tint = highlightedColor;
    else g->tint = normalColor;
}

void Selectable::LateUpdate() { ShowState(pointedAt_, pressed_); }

}  // namespace engine::ui
