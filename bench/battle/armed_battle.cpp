/*
 * Runs a scripted match in a world of its own, one fixed frame at a time. The constructor prepares
 * the game and its script, and RunMatch steps from the battle button to a win or the limit.
 */
#include "bench/battle/armed_battle.h"

#include <random>

#include "bench/battle/battle_script.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "game/core/game_controller.h"
#include "game/core/scene_names.h"
#include "game/game_setup.h"

namespace bench {

namespace {

bool Shown(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }

}  // namespace

ArmedBattle::Storage::Storage() {
    std::random_device rd;
    folder = std::filesystem::temp_directory_path() / ("rb_bench_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(folder);
    prefs = std::make_unique<engine::Preferences>((folder / "preferences.json").string());
    engine::Preferences::SetCurrent(prefs.get());
}

ArmedBattle::Storage::~Storage() {
    // Unset first, because the store is destroyed right after this body.
    engine::Preferences::SetCurrent(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

ArmedBattle::ArmedBattle(int perSide, uint64_t seed, int width, int height) {
    engine::Input::Reset();
    engine::Screen::SetSize(width, height);

    world_.random().Seed(seed);
    game::SetUpGame(world_, RB_DATA_DIR);
    world_.LoadSceneNow(game::kGameplayScene);
    // Also fills battleAt_, which RunMatch relies on.
    script_.LoadPlay(BattleScript(perSide, battleAt_), "the benchmark battle");
    world_.AddSystem(&script_);
    world_.AddSystem(&audio_);
}

// The script and audio members are destroyed before the world, so it must let go of their pointers
// here.
ArmedBattle::~ArmedBattle() {
    world_.RemoveSystem(&audio_);
    world_.RemoveSystem(&script_);
}

// Half a frame of slack absorbs rounding in the summed clock: a target of 1.0 takes 60 frames, not
// 61.
void ArmedBattle::RunUntil(double seconds) {
    while (world_.clock().unscaledTime + kFrame * 0.5 < seconds) Frame();
}

bool ArmedBattle::Won() const {
    const game::GameController* board = game::GameController::Instance.get();
    return board && (Shown(board->panelLeftWins) || Shown(board->panelRightWins));
}

double ArmedBattle::RunMatch(double limit) {
    // One frame past the press, so timing starts once it has been played.
    RunUntil(battleAt_ + kFrame);
    const double start = world_.clock().time;
    while (!Won() && world_.clock().time - start < limit) Frame();
    return world_.clock().time - start;
}

}  // namespace bench
