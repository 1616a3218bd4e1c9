#include "bench/battle/armed_battle.h"

#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "game/core/game_controller.h"
#include "game/core/scene_names.h"
#include "game/game_setup.h"

namespace bench {

namespace {

constexpr double kEventGap = 0.1;  // between two presses of the script
constexpr float kFirstX = 3.5f;    // from the middle to each side's first fighter
constexpr float kSpacing = 1.6f;   // between the fighters of a side
const char* const kFighters[] = {"Ragdoll_Xam", "Android_Xam", "Bambo_Xam", "Bone_Xam"};
const char* const kGuns[] = {"Rang_Pistol", "Rang_Rifle", "Rang_Machine", "Rang_M1911",
                             "Rang_Shotgun", "Rang_M249", "Rang_Revoler"};

// Fighters of mixed skins on both halves, a gun dropped beside each, then the battle button.
nlohmann::json BattleScript(int perSide, double& battleAt) {
    nlohmann::json events = nlohmann::json::array();
    double t = 0.3;
    auto add = [&](nlohmann::json e) {
        e["at"] = t;
        events.push_back(std::move(e));
        t += kEventGap;
    };
    // Picks an item on the bar, then taps it onto the field at every x of `xs`.
    auto place = [&](auto itemOf, float y) {
        for (float side : {-1.0f, 1.0f}) {
            std::string chosen;
            for (int k = 0; k < perSide; ++k) {
                const std::string item = itemOf(k, side > 0);
                if (item != chosen) add({{"select", item}});
                chosen = item;
                add({{"tapField", {side * (kFirstX + kSpacing * static_cast<float>(k)), y}}});
            }
        }
    };
    place([](int k, bool right) { return kFighters[(k + (right ? 1 : 0)) % 4]; }, 6);
    add({{"press", "Tab2"}});
    place([](int k, bool) { return kGuns[k % std::size(kGuns)]; }, 3);
    t += 1.0;  // the guns land and are picked up
    battleAt = t;
    add({{"press", "BattleButton"}});
    return {{"tutorialDone", true}, {"events", events}};
}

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
    script_.LoadPlay(BattleScript(perSide, battleAt_), "the benchmark battle");
    world_.AddSystem(&script_);
    world_.AddSystem(&audio_);
}

ArmedBattle::~ArmedBattle() {
    world_.RemoveSystem(&audio_);
    world_.RemoveSystem(&script_);
}

void ArmedBattle::RunUntil(double seconds) {
    while (world_.clock().unscaledTime + kFrame * 0.5 < seconds) Frame();
}

bool ArmedBattle::Won() const {
    const game::GameController* board = game::GameController::Instance.get();
    return board && (Shown(board->panelGreenWin) || Shown(board->panelRedWin));
}

double ArmedBattle::RunMatch(double limit) {
    RunUntil(battleAt_ + kFrame);
    const double start = world_.clock().time;
    while (!Won() && world_.clock().time - start < limit) Frame();
    return world_.clock().time - start;
}

}  // namespace bench
