// The battle button, the opening selection and the selection markers.
#include <gtest/gtest.h>

#include "game/core/player_data.h"
#include "match_fixture.h"

namespace {

using game::Item;
using game::PlayerData;

// Opens matches in the different modes, fills the sides with units and presses buttons, then reads
// the result from the manager's flags, its marker list and its events. Each test calls OpenMatch
// before it touches gm or board. Cases that need a clean start build a new world and run SetUp
// again inside the test body.
class GameManagerTest : public testing_support::MatchTest {};

TEST_F(GameManagerTest, BattleStartsOnlyWithUnitsOnBothSides) {
    struct Case {
        int left, right;
        bool starts;
    } cases[] = {{0, 0, false}, {2, 0, false}, {0, 3, false}, {1, 1, true}, {4, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " v " + std::to_string(c.right));
        // gtest runs SetUp once, before the test body, so each later case has to call it by hand
        // after swapping the world.
        NewWorld();
        SetUp();
        OpenMatch("free");
        for (int i = 0; i < c.left; ++i) AddUnit(true);
        for (int i = 0; i < c.right; ++i) AddUnit(false);
        gm->PressItem("Melee_Knife", &Button());
        std::vector<std::string> order;
        gm->m_StartAction_L.Add([&] { order.push_back("L"); });
        gm->m_StartAction_R.Add([&] { order.push_back("R"); });

        gm->Btn_Battle();
        EXPECT_EQ(gm->isBattle, c.starts);
        EXPECT_EQ(gm->flag(Item::isKnife), !c.starts) << "a refused press keeps the selection";
        // The single entry is the knife's marker from the press above. A started battle clears it,
        // a refused one leaves it.
        EXPECT_EQ(gm->listLevelObject.size(), c.starts ? 0u : 1u);
        EXPECT_EQ(board->btn_Battle->activeSelf(), !c.starts);
        const std::vector<std::string> expected = c.starts ? std::vector<std::string>{"L", "R"} : std::vector<std::string>{};
        EXPECT_EQ(order, expected);
    }
}

TEST_F(GameManagerTest, TheRightEventIsReadAfterTheLeftOneRan) {
    OpenMatch("free");
    AddUnit(true);
    AddUnit(false);
    std::vector<std::string> calls;
    // The left event is already running when "late L" is added, so that handler misses this round.
    // The right event has not been read yet, so "late R" joins it and runs after "R".
    gm->m_StartAction_L.Add([&] {
        calls.push_back("L");
        EXPECT_TRUE(gm->isBattle) << "set before the first handler runs";
        gm->m_StartAction_L.Add([&] { calls.push_back("late L"); });
        gm->m_StartAction_R.Add([&] { calls.push_back("late R"); });
    });
    gm->m_StartAction_R.Add([&] { calls.push_back("R"); });
    gm->Btn_Battle();
    EXPECT_EQ(calls, (std::vector<std::string>{"L", "R", "late R"}));
}

TEST_F(GameManagerTest, ResetDataLeavesTheLevelMarkAndThePrice) {
    OpenMatch("free");
    gm->isRagdoll_Level = true;
    gm->PressItem("Ranged_Rifle", &Button());
    int price = gm->coinCurrent;
    gm->ResetData();
    EXPECT_FALSE(gm->selected());
    EXPECT_TRUE(gm->isRagdoll_Level);
    EXPECT_EQ(gm->coinCurrent, price);
}

TEST_F(GameManagerTest, OpeningSelectsTheHumanFighterOnlyInFinishedFreePlay) {
    struct Case {
        const char* mode;
        int tutorialDone;
        bool selected;
    } cases[] = {{"free", 1, true}, {"free", 0, false}, {"campaign", 1, false}, {"endless", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        NewWorld();
        SetUp();
        PlayerData::SetTutorialDone(c.tutorialDone);
        // Emptied just before the opening, so the count below holds only what OpenMatch itself
        // logged.
        events.clear();
        OpenMatch(c.mode);
        EXPECT_EQ(gm->flag(Item::isRagdollFighter), c.selected);
        EXPECT_EQ(gm->listLevelObject.size(), c.selected ? 1u : 0u);
        EXPECT_EQ(events.size(), c.selected ? 1u : 0u);
    }
}

TEST_F(GameManagerTest, ClearingASideEmptiesItsEightEvents) {
    OpenMatch("free");
    // Both sides get handlers, so the right side's events, still filled at the end, show that the
    // clearing touched the left side alone.
    for (engine::Event* e : gm->SideEvents(true)) e->Add([] {});
    for (engine::Event* e : gm->SideEvents(false)) e->Add([] {});
    board->RemoveObject_Left();
    for (engine::Event* e : gm->SideEvents(true)) EXPECT_TRUE(e->empty());
    for (engine::Event* e : gm->SideEvents(false)) EXPECT_FALSE(e->empty());
}

}  // namespace
