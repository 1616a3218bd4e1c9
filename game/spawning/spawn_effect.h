#pragma once
// What every placement shows and sounds: a copy of the spawn effect (in the effect's own
// rotation) removed `seconds` later, and the drop sound.
#include "engine/core/field_codec.h"
#include "engine/core/math.h"

namespace engine {
class World;
}

namespace game {

void ShowSpawnEffect(engine::World& world, const engine::TemplateRef& effect, engine::Vec3 position, float seconds);

}  // namespace game
