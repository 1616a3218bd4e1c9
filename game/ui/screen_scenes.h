#pragma once
// The screens around a match, put into the game: the coin reward table, the home scene, and the
// popups, lock icons, screen fitting and background chooser of the gameplay scene.
//
// The start-up scene gains its loading panel by listing the template "StartupScreen"; the
// panel loads the home scene 5 s after it first runs.
#include <string>

namespace engine {
class World;
}

namespace game {

// Loads data/ui/coin_rewards.json (throws DataError naming the file and field), registers the
// home scene (unless one is registered already) and, when the gameplay scene of free play is
// registered, registers it again as BuildMatchScene. Call after RegisterFreePlayScene.
void SetUpScreens(engine::World& world, const std::string& dataDir);

// The home scene: the root and audio managers, the event system and the home screen.
void BuildHomeScene(engine::World& world);

// The free-play gameplay scene with AddMatchScreens run on it.
void BuildMatchScene(engine::World& world);

// Adds to a built gameplay scene: the settings, item unlock and coin reward popups with the
// home-loading panel and the no-internet warning (pointed at from the in-match bar and the
// match board), a lock icon on each rewarded item's button, screen fitting on the in-match
// canvas, and the background chooser. Logs a warning and adds nothing without the bar.
void AddMatchScreens(engine::World& world);

}  // namespace game
