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

// What a headless run reports: detail lines, then the text of its result line: the match's
// outcome in the battle's words ("winner=none ... battle=never" when no battle ran), then the
// scene.
struct RunSummary {
    std::vector<std::string> lines;
    std::string match;
    std::string result;
};
RunSummary Summarize(const engine::World& world);

}  // namespace game
