#pragma once
// Reads the game's layer names, collision matrix and tags from data/layers.json.
#include <string>

namespace engine {
class Layers;
}

namespace game {

// Throws std::runtime_error naming the file and the field at fault.
void LoadLayers(engine::Layers& layers, const std::string& path);

}  // namespace game
