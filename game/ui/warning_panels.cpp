/*
 * Registers the two warning panels, which have no template fields.
 */
#include "game/ui/warning_panels.h"

#include "engine/core/component_registry.h"

namespace game {

RB_COMPONENT(PanelLimitHuman) {}
RB_COMPONENT(PanelNotInternet) {}

}  // namespace game
