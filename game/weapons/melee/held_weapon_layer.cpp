/*
 * Maps a side to its layer name, then to an index, and tests an object against both sides.
 */
#include "game/weapons/melee/held_weapon_layer.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"

namespace game {

const std::string& HeldWeaponLayer::Name(bool left) {
    // Static, because the function returns references to them.
    static const std::string l = "WeaponL", r = "WeaponR";
    return left ? l : r;
}

int HeldWeaponLayer::Index(const engine::Layers& layers, bool left) { return layers.NameToLayer(Name(left)); }

bool HeldWeaponLayer::Holds(const engine::GameObject& o) {
    const engine::Layers& layers = o.world().layers();
    const int layer = o.layer();
    for (bool left : {true, false}) {
        const int held = Index(layers, left);
        // A missing layer gives -1, which must not count as a match.
        if (held >= 0 && layer == held) return true;
    }
    return false;
}

}  // namespace game
