/*
 * Filters contacts by layer, then blasts around its own position and shows its effect, both inside
 * Fire. Nothing is armed beforehand, so the first matching touch is enough.
 */
#include "game/weapons/explosives/petrol_gas.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "game/weapons/explosives/area_blast.h"

namespace game {

RB_COMPONENT(PetrolGas) {
    f.Field("effect", &PetrolGas::effect);
    f.Field("layerPoint", &PetrolGas::layerPoint);
    f.Field("blastRadius", &PetrolGas::blastRadius, engine::range::kNonNegative);
    f.Field("force", &PetrolGas::force, engine::range::kNonNegative);
}

void PetrolGas::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject) return;
    const int layer = collision.gameObject->layer();
    const engine::Layers& layers = world().layers();
    // The trigger layers and the blast mask are separate settings: a fighter whose layer is not in
    // layerPoint can set the canister off without being hit by it.
    if (layer != layers.NameToLayer(kTriggerLayers[0]) && layer != layers.NameToLayer(kTriggerLayers[1])) return;
    Fire([this] {
        AreaBlast();
        SpawnTopping(effect);
    });
}

int PetrolGas::AreaBlast() {
    const float f = static_cast<float>(force);
    return game::AreaBlast({transform().position().xy(), blastRadius, layerPoint, f, static_cast<float>(kDamage), f});
}

}  // namespace game
