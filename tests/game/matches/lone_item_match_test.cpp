// Every war machine and every pet, mount or vehicle of the drawer that counts as a unit, placed
// alone on the blue side against three bare-handed red fighters through the real bar and field,
// as a player would: the two sides come together and fight, and the match ends with a winner.
// The drone, which hovers at its enemies' chest height, and the cannon alone on either side
// against three fighters bare-handed or armed: their matches end too.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/core/game_controller.h"
#include "game/core/match_result.h"
#include "game/core/scene_names.h"
#include "game/fighter/character_controller.h"
#include "game/game_setup.h"
#include "game/spawning/play_script.h"
#include "game/weapons/magic/nearest_enemy.h"
#include "game/core/loaded_game_data.h"
#include "game/core/match_fixture.h"

namespace {

using testing_support::DataDir;

struct LoneItem {
    std::string handler;  // the drawer button
    std::string tab;      // the drawer tab it lies on
    bool reward = false;  // locked behind a video until watched
};
void PrintTo(const LoneItem& item, std::ostream* os) { *os << item.handler; }

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

// The machine and pet rows of the item table whose spawn row registers a unit of the side
// (the mines and traps of the machine tab are objects, not units).
std::vector<LoneItem> LoneItems() {
    const std::map<std::string, std::string> tabs = {{"machine", "Tab4"}, {"pet", "Tab5"}};
    const nlohmann::json spawn = ReadJson(DataDir() + "/spawning/spawn_table.json");
    std::map<std::string, bool> unit;
    for (const auto& row : spawn["rows"])
        unit[row["flag"]] = spawn["groups"][row["group"].get<std::string>()]["registration"] == "fighter";
    const nlohmann::json table = ReadJson(DataDir() + "/tables/items.json");
    std::vector<LoneItem> items;
    for (const auto& row : table["items"]) {
        const auto tab = tabs.find(row["category"]);
        if (tab == tabs.end() || !unit[row["flag"]]) continue;
        items.push_back({row["handler"], tab->second, row.contains("reward")});
    }
    return items;
}

// Three red fighters at x = 10, 16, 22, the item at x = -15, the battle at 3 s; a locked item
// is unlocked first through its video (six seconds), so its battle comes later.
nlohmann::json ScriptFor(const LoneItem& item) {
    nlohmann::json events = nlohmann::json::array({
        {{"at", 0.2}, {"press", "Tab0"}},          {{"at", 0.3}, {"select", "Fighter_Human"}},
        {{"at", 0.5}, {"tapField", {10, 6}}},      {{"at", 0.7}, {"tapField", {16, 6}}},
        {{"at", 0.9}, {"tapField", {22, 6}}},      {{"at", 1.1}, {"press", item.tab}},
    });
    double at = 1.3;
    if (item.reward) {
        events.push_back({{"at", 1.3}, {"press", item.handler}});
        events.push_back({{"at", 1.6}, {"press", "Watch"}});
        at = 9;
    }
    events.push_back({{"at", at}, {"select", item.handler}});
    events.push_back({{"at", at + 0.2}, {"tapField", {-15, 6}}});
    events.push_back({{"at", std::max(3.0, at + 1)}, {"press", "BattleButton"}});
    return {{"tutorialDone", true}, {"events", events}};
}

class ScriptedMatch : public testing_support::GameStateTest {
protected:
    static constexpr float kDt = 1.0f / 60;

    // Plays a script through the real game set-up and scene from seed 1 until the match has a
    // winner or has run `battleSeconds` from the battle button; `eachFrame` runs after every frame.
    template <class EachFrame>
    game::MatchResult Play(const nlohmann::json& script, const std::string& name, float battleSeconds, EachFrame eachFrame) {
        world().random().Seed(1);
        game::SetUpGame(world(), DataDir(), testing_support::LoadedGameData());
        game::PlayScript play(world());
        play.LoadPlay(script, name);
        world().LoadSceneNow(game::kGameplayScene);
        world().AddSystem(&play);
        game::MatchResult r;
        for (float t = 0; t < battleSeconds + 12; t += kDt) {
            world().Frame(kDt);
            r = game::ReadMatchResult(game::GameController::Instance.get(), world().clock().time);
            eachFrame(r);
            if (r.winner != game::MatchWinner::None || (r.battlePressed && r.matchSeconds > battleSeconds)) break;
        }
        world().RemoveSystem(&play);
        return r;
    }
    static bool HasWinner(const game::MatchResult& r) {
        return r.winner == game::MatchWinner::Left || r.winner == game::MatchWinner::Right;
    }
};

class LoneItemMatch : public ScriptedMatch, public testing::WithParamInterface<LoneItem> {
protected:
    static constexpr float kBattleSeconds = 90;
    static constexpr float kCloser = 5;  // the sides came this much nearer than at the start

    // The least distance between the blue item's aim point and a living red fighter's.
    float Gap() {
        float best = std::numeric_limits<float>::max();
        for (engine::GameObject* leftFighter : world().FindGameObjectsWithTag(game::CharacterController::FighterTag(true))) {
            const engine::Transform* b = game::AimPointOf(leftFighter);
            if (!b) continue;
            for (engine::GameObject* rightFighter : world().FindGameObjectsWithTag(game::CharacterController::FighterTag(false))) {
                const auto* fighter = rightFighter->GetComponent<game::CharacterController>();
                if (fighter && fighter->isDie) continue;
                if (const engine::Transform* r = game::AimPointOf(rightFighter))
                    best = std::min(best, (b->position().xy() - r->position().xy()).length());
            }
        }
        return best;
    }
};

TEST_P(LoneItemMatch, TheSidesCloseInAndTheMatchHasAWinner) {
    const LoneItem& item = GetParam();
    float start = -1, closest = std::numeric_limits<float>::max();
    const game::MatchResult r = Play(ScriptFor(item), item.handler, kBattleSeconds, [&](const game::MatchResult& now) {
        if (!now.battlePressed) return;
        closest = std::min(closest, Gap());
        if (start < 0) start = closest;
    });
    ASSERT_TRUE(r.battlePressed) << "the item was placed and the battle started";
    EXPECT_LT(closest, start - kCloser) << "the sides stood " << start << " apart and came no nearer than " << closest;
    EXPECT_TRUE(HasWinner(r)) << game::FormatMatchResult(r);
}

INSTANTIATE_TEST_SUITE_P(Items, LoneItemMatch, testing::ValuesIn(LoneItems()),
                         [](const auto& info) { return info.param.handler; });

struct LoneMachine {
    bool left;           // the machine's side
    std::string weapon;  // what each of its three enemies picks up first, or bare hands
    std::string machine = "Machine_Drone";
    int out = 19;  // how far out on its own half it is placed
    double firstAt = 0.7, battleAt = 6;  // when the first enemy is placed, when the battle starts
};
void PrintTo(const LoneMachine& m, std::ostream* os) {
    *os << (m.left ? "blue " : "red ") << m.machine << " against " << (m.weapon.empty() ? "bare hands" : m.weapon);
}

// The three enemies at 10, 16 and 22 units from the middle, each with its weapon a unit nearer
// the middle; the machine out on its own half: the drone 19 units out, where it once hovered for
// good over its enemies' sight, the cannon 15, where a fall once left it lying below its last
// enemy's hip line beside a rock, firing into the air for ever.
nlohmann::json LoneMachineScript(const LoneMachine& m) {
    const int toEnemy = m.left ? 1 : -1;
    nlohmann::json events = nlohmann::json::array({
        {{"at", 0.2}, {"press", "Tab0"}},
        {{"at", 0.3}, {"select", "Fighter_Human"}},
    });
    double at = m.firstAt - 0.2;
    for (int x : {10, 16, 22}) events.push_back({{"at", at += 0.2}, {"tapField", {x * toEnemy, 6}}});
    if (!m.weapon.empty()) {
        events.push_back({{"at", at += 0.2}, {"press", "Tab2"}});
        events.push_back({{"at", at += 0.2}, {"select", m.weapon}});
        for (int x : {9, 15, 21}) events.push_back({{"at", at += 0.2}, {"tapField", {x * toEnemy, 6}}});
    }
    events.push_back({{"at", at += 0.2}, {"press", "Tab4"}});
    events.push_back({{"at", at += 0.2}, {"select", m.machine}});
    events.push_back({{"at", at += 0.2}, {"tapField", {-m.out * toEnemy, 6}}});
    events.push_back({{"at", m.battleAt}, {"press", "BattleButton"}});
    return {{"tutorialDone", true}, {"events", events}};
}

class LoneMachineMatch : public ScriptedMatch, public testing::WithParamInterface<LoneMachine> {};

TEST_P(LoneMachineMatch, HasAWinner) {
    const game::MatchResult r = Play(LoneMachineScript(GetParam()), "lone machine", 110, [](const game::MatchResult&) {});
    ASSERT_TRUE(r.battlePressed);
    EXPECT_TRUE(HasWinner(r)) << game::FormatMatchResult(r);
}

INSTANTIATE_TEST_SUITE_P(Sides, LoneMachineMatch,
                         testing::Values(LoneMachine{true, ""}, LoneMachine{false, ""}, LoneMachine{true, "Ranged_Rifle"},
                                         LoneMachine{false, "Ranged_Rifle"}, LoneMachine{true, "", "Machine_Cannon", 15, 0.5, 3},
                                         LoneMachine{false, "", "Machine_Cannon", 15, 0.5, 3}),
                         [](const auto& info) {
                             const std::string machine = info.param.machine == "Machine_Drone" ? "" : info.param.machine;
                             return std::string(info.param.left ? "Blue" : "Red") + machine +
                                    (info.param.weapon.empty() ? "BareHands" : "Rifles");
                         });

}  // namespace
