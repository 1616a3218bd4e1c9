#include "game/ui/panel_not_internet.h"

#include "engine/core/component_registry.h"

namespace game {

RB_COMPONENT(PanelNotInternet) {}

}  // namespace game
