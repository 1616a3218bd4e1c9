#pragma once
// Start-up of the game on a world: data files, layers and tags, templates, scenes.
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

// Loads the data folder and opens the start scene. Throws with the file and field at fault.
void SetUpGame(engine::World& world, const std::string& dataDir);

// What a headless run reports: detail lines, then the text of its result line.
struct RunSummary {
    std::vector<std::string> lines;
    std::string result;
};
RunSummary Summarize(const engine::World& world);

}  // namespace game
