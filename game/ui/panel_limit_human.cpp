#include "game/ui/panel_limit_human.h"

#include "engine/core/component_registry.h"

namespace game {

RB_COMPONENT(PanelLimitHuman) {}

}  // namespace game
