#include "game/game_setup.h"

#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "game/core/layer_setup.h"

namespace game {

namespace {
constexpr const char* kStartScene = "Start";
}

void SetUpGame(engine::World& world, const std::string& dataDir) {
    LoadLayers(world.layers(), dataDir + "/layers.json");
    world.templates().LoadDirectory(dataDir + "/templates", world.layers());
    world.RegisterScene(kStartScene, [](engine::World&) {});
    world.LoadSceneNow(kStartScene);
}

RunSummary Summarize(const engine::World& world) {
    RunSummary s;
    s.lines.push_back("scene: " + world.sceneName());
    s.lines.push_back("objects: " + std::to_string(world.objectCount()));
    s.result = "scene=" + world.sceneName();
    return s;
}

}  // namespace game
