/*
 * Schedules the object's removal once, on waking, so later changes to `seconds` have no effect.
 */
#include "game/weapons/magic/effect_lifetime.h"

#include "engine/core/component_registry.h"
#include "engine/core/world.h"

namespace game {

RB_COMPONENT(EffectLifetime) { f.Field("seconds", &EffectLifetime::seconds); }

void EffectLifetime::Awake() { world().Destroy(&gameObject(), seconds); }

}  // namespace game
