#pragma once
// The gameplay scene of free play and the campaign: the managers, the field (camera, touch
// areas, playfield builder) and the in-match screen, with the match board and the game
// manager pointed at the screen's panels, labels and buttons.
#include <string>

namespace engine {
class World;
}

namespace game {

// Loads the spawn table (data/spawning/spawn_table.json; throws DataError naming the file and
// field), reports the items that still spawn stand-ins, and registers the scene under
// kGameplayScene. Call after the templates and the data tables are loaded.
void RegisterFreePlayScene(engine::World& world, const std::string& dataDir);

// Builds the scene's objects into the world (the scene builder RegisterFreePlayScene installs).
void BuildFreePlayScene(engine::World& world);

}  // namespace game
