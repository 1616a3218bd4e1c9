#pragma once
// The layer on which each side's fighters hold their blades, shields and melee weapons. Blades
// deal their hits only from one of these two layers, so a weapon lying free on the field hurts
// no one; the layer matrix keeps a held weapon from touching its own side's body parts.
#include <string>

namespace engine {
class GameObject;
class Layers;
}  // namespace engine

namespace game {

struct HeldWeaponLayer {
    static const std::string& Name(bool left);
    // The layer's index in the world's layers; -1 when the game's layers lack it.
    static int Index(const engine::Layers& layers, bool left);
    // Whether the object lies on either side's held-weapon layer.
    static bool Holds(const engine::GameObject& o);
};

}  // namespace game
