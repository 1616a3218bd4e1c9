// One whole free-play match driven by a play script through the in-match screen: pick a
// fighter, place three on the left, pick another, place three on the right, battle, result.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/ui_bridge.h"
#include "game/game_setup.h"
#include "game/spawning/play_script.h"
#include "game/spawning/spawn_manager.h"
#include "screen_fixture.h"

namespace {

// Plays free-play matches on the in-match screen, with timed script events standing in for a
// player's presses. A script is loaded first, then added to the world as a system, and its events
// fire as the test advances the clock in kDt frames. Results are read from the match state, the
// board's counts and lists, and named objects on the screen. The world is given the address of a
// script on the test's stack, so a test that adds one removes it before returning. The later tests
// cover the script reader: when a press is held back and how a bad event is reported.
class FreePlayMatchTest : public testing_support::ScreenTest {};

// The shipped example script (the one the README shows), on a first run of the game.
TEST_F(FreePlayMatchTest, AScriptedMatchRunsFromTheBarToTheResult) {
    OpenScene("free", /*tutorialDone=*/false, /*start=*/false);
    game::PlayScript script(world());
    script.LoadPlayFile(testing_support::DataDir() + "/spawning/example_match.json");
    world().AddSystem(&script);
    // The scene was opened with the tutorial not done, so the check after this frame depends on
    // the script being loaded and added first.
    world().Frame(kDt);
    EXPECT_TRUE(gm->flag(game::Item::isRagdollFighter)) << "with the tutorial done the human fighter comes chosen";

    // The checkpoints fall at about 1.4, 2.6, 2.9 and 4.4 seconds, between the events of the
    // example file. Moving an event in that file across one of them can break the checks that
    // follow it.
    world().Advance(1.4f, kDt);
    EXPECT_TRUE(gm->flag(game::Item::isAndroidFighter));
    EXPECT_EQ(board->value_Left, 3);
    EXPECT_EQ(game::GetText(Screen("CountBoxLeft/CountLeft")), "3");
    ASSERT_EQ(Count("ItemLabel"), 1) << "the pressed item's name floats over the drawer";

    world().Advance(1.2f, kDt);
    EXPECT_TRUE(gm->flag(game::Item::isBambooFighter));
    EXPECT_EQ(board->value_Right, 3);
    EXPECT_EQ(board->listObject_Left.size(), 3u);
    EXPECT_EQ(board->listObject_Right.size(), 3u);

    world().Advance(0.3f, kDt);
    EXPECT_TRUE(gm->isBattle);
    EXPECT_FALSE(Screen("BattleButton")->activeSelf());
    EXPECT_EQ(board->value_Left, 3) << "the press on the battle button placed nothing";

    world().Advance(1.5f, kDt);
    EXPECT_TRUE(script.finished());
    // The count follows the fight as well as the placing: the right side had 3 before the battle
    // and has 0 now.
    EXPECT_EQ(board->value_Right, 0);
    EXPECT_TRUE(Screen("LeftWins")->activeSelf()) << "the blue side is left standing";
    EXPECT_FALSE(Screen("RightWins")->activeSelf());
    EXPECT_TRUE(Screen("LeftWins/Inner/FreeOnly")->activeSelf());
    EXPECT_EQ(game::PlayerData::TutorialDone(), 1);
    // The run's report names the result in the battle's words.
    const std::string match = game::Summarize(world()).match;
    // A backward search from position 0 can match only at the very start, so this is a starts-with
    // test.
    EXPECT_EQ(match.rfind("winner=left match_seconds=", 0), 0u) << match;
    // The leading space makes the match begin at a whole key, so a longer key that merely ends in
    // "right" does not satisfy it.
    EXPECT_NE(match.find(" right=0"), std::string::npos) << match;
    EXPECT_EQ(match.find("battle=never"), std::string::npos) << match;
    world().RemoveSystem(&script);
}

TEST_F(FreePlayMatchTest, ResetClearsTheMatchAndRebuildsTheMap) {
    OpenScene("free");
    gm->ResetData();
    gm->PressItem("Fighter_Robot", bar->ButtonFor("Fighter_Robot"));
    // Places one fighter on each side without a pointer: the position is written by hand, x -10
    // for the left area and 10 for the right, and the placing call is made directly.
    for (auto* area : world().FindObjectsOfType<game::TouchLR>()) {
        area->mousePosition = {area->isLeft ? -10.0f : 10.0f, 6, 0};
        area->ActionItemTemplates();
    }
    gm->Btn_Battle();
    EXPECT_TRUE(gm->isBattle);
    game::SpawnManager* builder = game::SpawnManager::Instance.get();
    ASSERT_NE(builder->mapObject.get(), nullptr);
    // The old address is kept only to be compared after the reset, and the name is copied because
    // the old map may be gone by then.
    const engine::GameObject* map = builder->mapObject.get();
    const std::string mapName = map->name();

    bar->Btn_Reset();
    world().Frame(kDt);
    EXPECT_FALSE(gm->isBattle);
    EXPECT_TRUE(Screen("BattleButton")->activeSelf());
    EXPECT_TRUE(Screen("Drawer")->activeSelf());
    EXPECT_TRUE(board->listObject_Left.empty());
    EXPECT_EQ(Count("BrawlerL") + Count("BrawlerR"), 0);
    // Exactly one: two would mean the old map was left standing, none that no new one was built.
    EXPECT_EQ(Count(mapName), 1);
    EXPECT_NE(builder->mapObject.get(), map) << "a fresh map";
}

TEST_F(FreePlayMatchTest, TheFighterLimitWarningShowsForOneSecond) {
    OpenScene("free");
    // The count is raised by hand with no fighter on the field, so the limit is met without
    // placing fifteen. The warning can show only if ResetData leaves this count alone.
    board->value_Left = 15;
    gm->ResetData();
    gm->PressItem("Fighter_Robot", bar->ButtonFor("Fighter_Robot"));
    game::PlayScript script(world());
    // The tap comes at 0.1 s. The first check, at 0.3 s, sees the warning up, and the second, at
    // 1.3 s, is 1.2 s after the tap and so past its one second.
    script.LoadPlay(nlohmann::json::parse(R"({"events": [{"at": 0.1, "tapField": [-10, 6]}]})"));
    world().AddSystem(&script);
    world().Advance(0.3f, kDt);
    EXPECT_TRUE(Screen("Warnings/LimitLeft")->activeSelf());
    world().Advance(1.0f, kDt);
    EXPECT_FALSE(Screen("Warnings/LimitLeft")->activeSelf());
    EXPECT_EQ(Count("BrawlerL"), 0);
    world().RemoveSystem(&script);
}

}  // namespace

namespace {

class PlayScriptTest : public testing_support::ScreenTest {};

TEST_F(PlayScriptTest, SelectPressesOnlyWhenTheItemIsNotChosen) {
    OpenScene("free");
    ASSERT_TRUE(gm->flag(game::Item::isRagdollFighter));
    game::PlayScript script(world());
    // The same select appears twice on purpose. At 0.5 s the sword's tab is still closed and
    // nothing is pressed; at 0.9 s, after Tab1 opened it, the press goes through. The checks run
    // at 0.2, 0.6 and 1.1 s, after the events they judge.
    script.LoadPlay(nlohmann::json::parse(R"({"events": [
        {"at": 0.1, "select": "Fighter_Human"}, {"at": 0.3, "press": "Sword"}, {"at": 0.5, "select": "Melee_Sword"},
        {"at": 0.7, "press": "Tab1"}, {"at": 0.9, "select": "Melee_Sword"}]})"));
    world().AddSystem(&script);
    world().Advance(0.2f, kDt);
    EXPECT_TRUE(gm->flag(game::Item::isRagdollFighter)) << "already chosen: not pressed, so not deselected";
    world().Advance(0.4f, kDt);
    // An unknown name under "press" loads and is passed over when its time comes, unlike an
    // unknown name under "select", which the reader refuses at load.
    EXPECT_TRUE(gm->flag(game::Item::isRagdollFighter)) << "an unknown control, or one on a closed tab, is not pressed";
    world().Advance(0.5f, kDt);
    EXPECT_TRUE(gm->flag(game::Item::isSword));
    world().RemoveSystem(&script);
}

// A card on a page opened the frame before is pressed where it now stands, though the pointer has
// rested since and nothing has looked under it.
TEST_F(PlayScriptTest, APressFindsAControlShownTheFrameBefore) {
    OpenScene("free");
    game::PlayScript script(world());
    script.LoadPlay(nlohmann::json::parse(R"({"events": [
        {"at": 0.3, "press": "Tab1"}, {"at": 0.37, "select": "Melee_Sword"}]})"));
    world().AddSystem(&script);
    world().Advance(0.6f, kDt);
    EXPECT_TRUE(gm->flag(game::Item::isSword));
    world().RemoveSystem(&script);
}

TEST_F(PlayScriptTest, ABadEventIsNamed) {
    OpenScene("free");
    struct Case {
        std::string script;
        std::string message;
    };
    // Builds 10001 events, one past the limit. The separator is left out before the first event,
    // and the closing brackets are added in the table below.
    std::string many = R"({"events": [)";
    for (int i = 0; i < 10001; ++i) many += std::string(i ? ", " : "") + R"({"at": 1, "press": "BattleButton"})";
    // Each message is a part of the expected error, not the whole. Those beginning with "s: " also
    // check the source name given to LoadPlay, and a fault in the second or third event checks
    // that events are numbered from 0.
    const Case cases[] = {
        {R"({"events": [{"at": 1, "tapField": [1]}]})", "s: event 0: \"tapField\": expected [x, y]"},
        {R"({"events": [{"press": "BattleButton"}]})", "event 0: needs \"at\""},
        {R"({"events": [{"at": 0, "tap": [1, 1]}, {"at": 1, "select": 3}]})", "event 1: \"select\": expected"},
        {R"({"tutorialDone": 1, "events": []})", "\"tutorialDone\": expected true or false"},
        {R"({"events": [{"at": 1, "jump": true}]})", "expected one of tap"},
        {R"({"events": [{"at": 0.5, "tapField": [3e38, 3e38]}]})", "s: event 0: \"tapField\": expected a number from -1000 to 1000, got 3e+38"},
        {R"({"events": [{"at": 0.5, "tapField": [-10, 6], "hold": "long"}]})", "event 0: \"hold\": expected a number"},
        {R"({"events": [{"at": 0.5, "select": "Melee_Sword"}, {"at": 1, "tap": [1, 1]}, {"at": 2, "up": "x"}]})",
         "s: event 2: \"up\": expected [x, y]"},
        // A select names an item or a shop operation: any other name stops the read, with the
        // known names nearest to it (an old name's nearness offers the name it has now).
        {R"({"events": [{"at": 0.5, "select": "Melee_Sword"}, {"at": 1, "select": "Figter_Human"}]})",
         "s: event 1: \"select\": no item or shop operation is named \"Figter_Human\"; the closest: "
         "\"Fighter_Human\", \"Buy_Fighter_Human\", \"Fighter_Robot\""},
        {R"({"events": [{"at": 0.5, "select": "Sword"}]})",
         "s: event 0: \"select\": no item or shop operation is named \"Sword\"; the closest: \"Melee_Sword\", "
         "\"Buy_Melee_Sword\", \"Melee_TwinSwords\""},
        {R"({"events": [{"at": 0.5, "select": "Ragdol_Xam"}]})", "the closest: \"Fighter_Human\""},
        {R"({"events": [{"at": 0.5, "select": "Buy_Melee_Swor"}]})", "the closest: \"Buy_Melee_Sword\""},
        {R"({"events": [{"at": 0.5, "select": "BattleButton"}]})", "no item or shop operation is named \"BattleButton\""},
        {many + "]}", "s: \"events\": 10001 events, more than the 10000 a script may hold"},
    };
    for (const Case& c : cases) {
        // Cut to 200 characters because the last case's script is thousands of events long.
        SCOPED_TRACE(c.script.substr(0, 200));
        game::PlayScript script(world());
        try {
            script.LoadPlay(nlohmann::json::parse(c.script), "s");
            // Reached only when the load threw nothing. It marks the test failed without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
