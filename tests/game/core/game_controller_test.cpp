// The match board: counts, the winner check, clearing a side, the animation pause, and the
// interstitial cap.
#include <gtest/gtest.h>

#include "game/core/player_data.h"
#include "game/core/ui_bridge.h"
#include "match_fixture.h"

namespace {

using game::GetText;

// Drives the match board through the fixture's OpenMatch and AddUnit and the battle button, then
// reads the counts, panels and result text. A destroyed unit comes off the count as the frame
// ends, and the winner check waits for the losses of that frame, so the tests step the world
// before they look at a panel. Without a battle, losses change the counts and decide nothing;
// after a result, the recorded winner, time and counts stay as they are. The cap and animation
// tests move the clock forward instead of removing units. Shown treats an empty reference as
// hidden.
class BoardTest : public testing_support::MatchTest {
protected:
    bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world().Frame(0.02f);
    }
};

TEST_F(BoardTest, TheWinnerCheckByModeAndCounts) {
    struct Case {
        const char* mode;
        int left, right;
        bool killLeft;  // which side loses its units
        // The hand is expected in free and endless matches but not in campaign. In the endless row
        // no win panel opens, although the right side has fallen.
        bool leftWins, rightWins, hand;
    } cases[] = {
        {"free", 3, 1, false, true, false, true},
        {"campaign", 3, 1, false, true, false, false},
        {"endless", 3, 1, false, false, false, true},
        {"free", 1, 2, true, false, true, true},
        {"campaign", 1, 2, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.killLeft ? " left falls" : " right falls"));
        // SetUp has already run once for the whole test. Every row needs a board with no result on
        // it, so the world is replaced and SetUp is run again by hand, in this order.
        NewWorld();
        SetUp();
        OpenMatch(c.mode);
        std::vector<engine::GameObject*> left, right;
        for (int i = 0; i < c.left; ++i) left.push_back(&AddUnit(true));
        for (int i = 0; i < c.right; ++i) right.push_back(&AddUnit(false));
        gm->Btn_Battle();
        for (auto* u : c.killLeft ? left : right) engine::Destroy(u);
        world().Frame(0.02f);
        EXPECT_EQ(Shown(board->panelLeftWins), c.leftWins);
        EXPECT_EQ(Shown(board->panelRightWins), c.rightWins);
        EXPECT_EQ(Shown(board->hand), c.hand);
        // This reads the label and not value_Left, so it also shows that the text follows the
        // count: "0" when the left side falls, otherwise the number placed.
        EXPECT_EQ(GetText(board->txtNumberObj_Left.get()), c.killLeft ? "0" : std::to_string(c.left));
    }
}

TEST_F(BoardTest, TwoLastUnitsLostInOneFrameAreADrawWithNoPanel) {
    // Either removal order: the check waits for both.
    for (bool leftFirst : {true, false}) {
        SCOPED_TRACE(leftFirst ? "blue removed first" : "red removed first");
        NewWorld();
        SetUp();
        OpenMatch("free");
        auto& leftUnit = AddUnit(true);
        auto& rightUnit = AddUnit(false);
        gm->Btn_Battle();
        Frames(50);
        // Both units are destroyed before the next frame, so their losses fall into the same one
        // whichever goes first.
        engine::Destroy(leftFirst ? &leftUnit : &rightUnit);
        engine::Destroy(leftFirst ? &rightUnit : &leftUnit);
        world().Frame(0.02f);
        EXPECT_EQ(board->value_Left, 0);
        EXPECT_EQ(board->value_Right, 0);
        EXPECT_FALSE(Shown(board->panelLeftWins));
        EXPECT_FALSE(Shown(board->panelRightWins));
        EXPECT_TRUE(Shown(board->hand));
        // The time passed in is 5 s ahead to show that a finished match ignores it. The 50 frames
        // before the losses and the one that takes them make 51 * 0.02 = 1.02 s.
        game::MatchResult r = game::ReadMatchResult(board, world().clock().time + 5);
        EXPECT_EQ(r.winner, game::MatchWinner::Draw);
        EXPECT_NEAR(r.matchSeconds, 1.02f, 0.001f) << "from the battle button to the losses, not to now";
        EXPECT_EQ(game::FormatMatchResult(r), "winner=draw match_seconds=1.02 left=0 right=0");
    }
}

TEST_F(BoardTest, TheResultRecordsTheWinnerAndItsTimeOnce) {
    OpenMatch("free");
    // Until the battle button is pressed the text ends in battle=never, and the counts and seconds
    // are zero.
    EXPECT_EQ(game::FormatMatchResult(game::ReadMatchResult(board, world().clock().time)),
              "winner=none match_seconds=0.00 left=0 right=0 battle=never");
    auto& leftUnit = AddUnit(true);
    AddUnit(true);
    auto& rightUnit = AddUnit(false);
    gm->Btn_Battle();
    Frames(100);
    EXPECT_EQ(game::FormatMatchResult(game::ReadMatchResult(board, world().clock().time)),
              "winner=none match_seconds=2.00 left=2 right=1") << "no result yet: the seconds run on";
    engine::Destroy(&rightUnit);
    world().Frame(0.02f);
    ASSERT_TRUE(Shown(board->panelLeftWins));
    // Another 150 frames are 3 s, so a clock still running would read more than 5 s instead of
    // 2.02, which is the 100 frames plus the one that took the loss.
    Frames(150);
    engine::Destroy(&leftUnit);  // a winner bleeding out after the result
    world().Frame(0.02f);
    EXPECT_EQ(game::FormatMatchResult(game::ReadMatchResult(board, world().clock().time)),
              "winner=left match_seconds=2.02 left=2 right=0") << "the counts of the moment of the result";
    EXPECT_EQ(game::FormatMatchResult(game::ReadMatchResult(nullptr, 0)),
              "winner=none match_seconds=0.00 left=0 right=0 battle=never") << "no board at all";
}

TEST_F(BoardTest, AResultStaysTheOnlyOneForTheBattle) {
    OpenMatch("free");
    AddUnit(true);
    auto& rightUnit = AddUnit(false);
    gm->Btn_Battle();
    engine::Destroy(&rightUnit);
    world().Frame(0.02f);
    ASSERT_TRUE(Shown(board->panelLeftWins));
    // A unit placed after the result, then both sides emptied: no second panel.
    AddUnit(false);
    // The right side has a unit again, so without the result already given, emptying the left side
    // would now be a win for the right.
    board->RemoveObject_Left();
    world().Frame(0.02f);
    EXPECT_FALSE(Shown(board->panelRightWins));
}

TEST_F(BoardTest, LossesOutsideABattleOnlyCount) {
    OpenMatch("free");
    auto& leftUnit = AddUnit(true);
    AddUnit(false);
    // Btn_Battle was not pressed. The same loss during a free battle would open the right side's
    // panel and show the hand.
    engine::Destroy(&leftUnit);
    world().Frame(0.02f);
    EXPECT_EQ(board->value_Left, 0);
    EXPECT_FALSE(Shown(board->hand));
    EXPECT_FALSE(Shown(board->panelRightWins));
}

TEST_F(BoardTest, ObjectsAreListedButNotCounted) {
    OpenMatch("free");
    auto& sword = world().CreateObject("sword");
    // The 5 must not reach value_Left: this call lists the object for clearing, while
    // AddUnit_Right, used further down, raises a count.
    board->AddObject_Left(&sword, 5);
    EXPECT_EQ(board->value_Left, 0);
    ASSERT_EQ(board->listObject_Left.size(), 1u);
    board->minus_Left(&sword, 1);
    EXPECT_EQ(board->value_Left, 0) << "a listed object was never counted";
}

TEST_F(BoardTest, OnlyWhatWasCountedComesOffAndNoCountFallsBelowZero) {
    OpenMatch("free");
    auto& leftUnit = AddUnit(true);
    auto& rightUnit = AddUnit(false);
    auto& mount = world().CreateObject("mount bought onto a fighter");
    gm->Btn_Battle();
    // None of these three was counted on the left: one was never added, one is null and one
    // belongs to the right. The count must stay at 1, and since the battle is running, a wrong
    // drop to 0 would show as a win for the right.
    board->minus_Left(&mount, 1);
    board->minus_Left(nullptr, 1);
    board->minus_Left(&rightUnit, 1);  // counted, but on the other side
    world().Frame(0.02f);
    EXPECT_EQ(board->value_Left, 1);
    EXPECT_EQ(board->value_Right, 1);
    EXPECT_EQ(GetText(board->txtNumberObj_Left.get()), "1");
    EXPECT_FALSE(Shown(board->panelRightWins)) << "an uncounted removal decides nothing";
    board->minus_Left(&leftUnit, 1);
    board->minus_Left(&leftUnit, 1);  // a second report of the same unit
    world().Frame(0.02f);
    EXPECT_EQ(board->value_Left, 0);
    EXPECT_TRUE(Shown(board->panelRightWins));
    // A unit placed afterwards is counted from 0, not from below it.
    AddUnit(true);
    EXPECT_EQ(board->value_Left, 1);
    EXPECT_EQ(GetText(board->txtNumberObj_Left.get()), "1");
    // A unit counted twice comes off twice, never more.
    auto& twice = AddUnit(false);
    board->AddUnit_Right(&twice, 1);
    EXPECT_EQ(board->value_Right, 3);
    // The right side stands at 3: the first unit once and this one twice. Asking for 5 takes off
    // only the 2 counted for this unit, which leaves 1.
    board->minus_Right(&twice, 5);
    EXPECT_EQ(board->value_Right, 1);
}

TEST_F(BoardTest, ClearingASideDestroysItsListAndTheUnitsReportTheirLoss) {
    OpenMatch("free");
    AddUnit(true);
    AddUnit(true);
    auto& item = world().CreateObject("shield");
    board->AddObject_Left(&item, 1);
    // The reference turns false once the object is gone, so it can still be asked after the frame,
    // when the plain reference would dangle.
    engine::Ref<engine::GameObject> itemRef(&item);
    board->RemoveObject_Left();
    EXPECT_TRUE(board->listObject_Left.empty());
    EXPECT_EQ(board->value_Left, 2) << "the count falls as the units go, at the end of the frame";
    world().Frame(0.02f);
    EXPECT_EQ(board->value_Left, 0);
    EXPECT_FALSE(itemRef);
    board->RemoveObject_Right();  // an empty side is no error
    EXPECT_EQ(board->value_Right, 0);
}

TEST_F(BoardTest, AnimationsRestWhileChoosingAndReturnElevenSecondsLater) {
    OpenMatch("free");
    auto* player = world().CreateObject("anim").AddComponent<engine::ClipPlayer>();
    // The player has to be in the board's anim list, as the board is what switches it off and on
    // again.
    board->anim.emplace_back(player);
    gm->PressItem("Melee_Axe", &Button());
    EXPECT_FALSE(player->enabled());
    world().Advance(5.0f);
    gm->ResetData();  // a new choice starts the wait over
    // The wait is 11 s from the last choice. This point is 15.5 s after PressItem but only 10.5 s
    // after ResetData, so animations already running would mean the first timer had survived. One
    // more second makes 11.5, and they return.
    world().Advance(10.5f);
    EXPECT_FALSE(player->enabled());
    EXPECT_FALSE(board->isTouch);
    world().Advance(1.0f);
    EXPECT_TRUE(player->enabled());
}

TEST_F(BoardTest, TheCapClosesInterstitialsFor88Seconds) {
    OpenMatch("free");
    ASSERT_TRUE(root->isCapInter) << "the board opens the cap when it starts";
    board->CappingInter();
    EXPECT_FALSE(root->isCapInter);
    // 87.9 s and then 88.1 s lie just either side of the 88, with a little room for rounding in
    // the clock.
    world().Advance(87.9f);
    EXPECT_FALSE(root->isCapInter);
    EXPECT_EQ(interstitialLoads, 0);
    world().Advance(0.2f);
    EXPECT_TRUE(root->isCapInter);
    EXPECT_EQ(interstitialLoads, 1);
    // Reopening is a single event: ten more seconds must not load a second interstitial.
    world().Advance(10);
    EXPECT_EQ(interstitialLoads, 1);
}

TEST_F(BoardTest, ASecondCloseRestartsTheOneCap) {
    OpenMatch("free");
    board->CappingInter();
    world().Advance(50);
    board->CappingInter();
    world().Advance(60);  // 110 s after the first close, 60 after the second
    EXPECT_FALSE(root->isCapInter) << "the older timer must not reopen the cap";
    EXPECT_EQ(interstitialLoads, 0);
    // 60 + 28.2 = 88.2 s after the second close, so the cap opens, and the one load shows that the
    // first timer added none of its own.
    world().Advance(28.2f);
    EXPECT_TRUE(root->isCapInter);
    EXPECT_EQ(interstitialLoads, 1);
}

TEST_F(BoardTest, CoinLabelAndWatchedVideos) {
    OpenMatch("campaign");
    game::PlayerData::SetCoins(250);
    // No amount is passed, so the label gets its number from the stored player data set just
    // above.
    board->UpdateCoin();
    EXPECT_EQ(GetText(board->txt_Coin.get()), "250");
    // Four calls leave numWatched at 2, so it is not a plain count of the calls.
    for (int i = 0; i < 4; ++i) board->CountWatchedVideo();
    EXPECT_EQ(board->numWatched, 2);
}

}  // namespace
