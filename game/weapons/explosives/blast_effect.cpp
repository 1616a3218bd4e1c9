/*
 * Runs one AreaBlast from Awake and keeps the count of colliders handled.
 */
#include "game/weapons/explosives/blast_effect.h"

#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "game/weapons/explosives/area_blast.h"

namespace game {

RB_COMPONENT(BlastEffect) {
    f.Field("blastRadius", &BlastEffect::blastRadius, engine::range::kNonNegative);
    f.Field("layerPoint", &BlastEffect::layerPoint);
    f.Field("force", &BlastEffect::force, engine::range::kNonNegative);
    f.Field("damage", &BlastEffect::damage, engine::range::kNonNegative);
}

void BlastEffect::Awake() {
    const float f = static_cast<float>(force);
    // The position is read here once, so moving the effect later doesn't move the blast. `f` is
    // passed twice: as push factor and as each hit's force.
    hits_ = AreaBlast({transform().position().xy(), blastRadius, layerPoint, f, static_cast<float>(damage), f});
}

}  // namespace game
