// The start-up: the start scene holds the managers, and stored values carry over to a new run.
#include <gtest/gtest.h>

#include "game/core/player_data.h"
#include "game/game_setup.h"
#include "match_fixture.h"

namespace {

class StartUpTest : public testing_support::GameStateTest {};

TEST_F(StartUpTest, TheStartSceneHoldsTheManagersAndStoredValuesCarryOver) {
    game::SetUpGame(world(), testing_support::DataDir());
    world().Advance(0.5f);
    game::RunSummary first = game::Summarize(world());
    bool managers = false;
    for (const auto& l : first.lines)
        managers |= l == "managers: RootManager GameManager GameController AudioManager";
    EXPECT_TRUE(managers);
    game::PlayerData::SetCoins(321);
    game::PlayerData::SetSoundOn(false);

    NewWorld();
    Restart();
    game::SetUpGame(world(), testing_support::DataDir());
    game::RunSummary second = game::Summarize(world());
    bool stored = false;
    for (const auto& l : second.lines) stored |= l.find("sound=off") != std::string::npos && l.find("coins=321") != std::string::npos;
    EXPECT_TRUE(stored);
    EXPECT_EQ(second.result, "scene=Start");
    EXPECT_EQ(second.match, "winner=none match_seconds=0.00 left=0 right=0 battle=never") << "no battle ran";
}

}  // namespace
