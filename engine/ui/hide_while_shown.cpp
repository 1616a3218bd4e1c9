/*
 * Enables or disables the graphics under its object each frame, according to whether a listed
 * panel is active; a graphic that other code disabled is enabled again while no panel is.
 */
#include "engine/ui/hide_while_shown.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

RB_COMPONENT(HideWhileShown) { f.Field("panels", &HideWhileShown::panels); }

bool HideWhileShown::waiting() const {
    for (const auto& p : panels)
        if (p && p->activeInHierarchy()) return true;
    return false;
}

void HideWhileShown::Apply() {
    const bool show = !waiting();
    for (Graphic* g : gameObject().GetComponentsInChildren<Graphic>())
        if (g->enabled() != show) g->SetEnabled(show);
}

}  // namespace engine::ui
