#pragma once
// Reads the game's layer names, collision matrix and tags from data/layers.json.
#include <string>

namespace engine {
class Layers;
}

namespace game {

// The layers the game's code looks up by name: fighters' bodies, held weapons, the ground and
// the mounts being ridden.
inline constexpr const char* kGameLayers[] = {"PlayerL", "PlayerR", "WeaponL", "WeaponR", "Ground", "RidingL", "RidingR"};

// Throws DataError naming the file and the field at fault; every layer of kGameLayers must be
// named.
void LoadLayers(engine::Layers& layers, const std::string& path);

}  // namespace game
