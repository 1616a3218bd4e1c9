// The result panels and the warnings: self-hiding, the campaign's next-level step and its
// progress rule.
#include <gtest/gtest.h>

#include "game/core/player_data.h"
#include "game/spawning/spawn_manager.h"
#include "game/ui/panel_win_all.h"
#include "screen_fixture.h"

namespace {

using game::PanelWinAll;
using game::PlayerData;

TEST(NextLevelProgress, AWinUnlocksAtMostTheLevelAfterItAndNextMovesOnByOne) {
    struct Case {
        int current, unlocked, levels;
        int nextCurrent, nextUnlocked;
    };
    const Case cases[] = {
        {4, 4, 30, 5, 5},      // won the highest level: the next one opens
        {3, 4, 30, 4, 4},      // a replay opens nothing past what was open
        {1, 4, 30, 2, 4},
        {29, 29, 30, 29, 30},  // the last level stays the last; winning it marks every level beaten
        {29, 30, 30, 29, 30},
        {29, 31, 30, 29, 30},  // a stored value past the list is brought back into it
        {-3, 0, 30, 1, 0},     // a stored level the list does not hold was never won
        {45, 2, 30, 29, 2},
        {0, 0, 1, 0, 1},
        {2, 2, 0, 2, 2},       // no levels: nothing moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << "/" << c.unlocked << " of " << c.levels);
        EXPECT_EQ(PanelWinAll::LevelAfter(c.current, c.levels), c.nextCurrent);
        EXPECT_EQ(PanelWinAll::UnlockedAfterWin(c.current, c.unlocked, c.levels), c.nextUnlocked);
    }
}

class ResultPanelTest : public testing_support::ScreenTest {
protected:
    PanelWinAll* LeftWinsPanel() { return Screen("LeftWins")->GetComponent<PanelWinAll>(); }
    // Campaign level `level`, the highest open, ending with `panel` shown.
    void ShowCampaignResult(int level, const char* panel) {
        PlayerData::SetCurrentLevel(level);
        PlayerData::SetUnlockedLevel(level);
        OpenScene("campaign");
        Screen(panel)->SetActive(true);
        world().Frame(kDt);
    }
};

TEST_F(ResultPanelTest, OutsideTheCampaignTheResultHidesItself) {
    OpenScene("free");
    engine::GameObject* leftWins = Screen("LeftWins");
    leftWins->SetActive(true);
    world().Frame(kDt);
    EXPECT_TRUE(Screen("LeftWins/Inner/FreeOnly")->activeSelf());
    EXPECT_FALSE(Screen("LeftWins/Inner/CampaignOnly")->activeSelf());
    world().Advance(static_cast<float>(LeftWinsPanel()->Time) - 0.1f, kDt);
    EXPECT_TRUE(leftWins->activeSelf());
    world().Advance(0.2f, kDt);
    EXPECT_FALSE(leftWins->activeSelf());
}

TEST_F(ResultPanelTest, AnEarlierShowingNeverHidesALaterOneEarly) {
    OpenScene("free");
    engine::GameObject* leftWins = Screen("LeftWins");
    const float time = static_cast<float>(LeftWinsPanel()->Time);
    leftWins->SetActive(true);
    world().Advance(1.0f, kDt);
    leftWins->SetActive(false);  // a reset hides it
    world().Advance(1.0f, kDt);
    leftWins->SetActive(true);
    world().Advance(time - 0.2f, kDt);
    EXPECT_TRUE(leftWins->activeSelf()) << "the first showing's hide was dropped";
    world().Advance(0.3f, kDt);
    EXPECT_FALSE(leftWins->activeSelf());
}

TEST_F(ResultPanelTest, InTheCampaignTheResultStaysAndLeadsToTheNextLevel) {
    PlayerData::SetCurrentLevel(4);
    PlayerData::SetUnlockedLevel(4);
    OpenScene("campaign");
    engine::GameObject* leftWins = Screen("LeftWins");
    leftWins->SetActive(true);
    gm->isBattle = true;
    world().Advance(10.0f, kDt);
    EXPECT_TRUE(leftWins->activeSelf());
    EXPECT_TRUE(Screen("LeftWins/Inner/CampaignOnly")->activeSelf());
    EXPECT_EQ(PlayerData::UnlockedLevel(), 5) << "the win is stored as it shows";
    board->numWatched = 2;
    LeftWinsPanel()->Btn_NextLevel();
    EXPECT_EQ(PlayerData::CurrentLevel(), 5);
    EXPECT_EQ(PlayerData::UnlockedLevel(), 5);
    EXPECT_FALSE(leftWins->activeSelf());
    EXPECT_FALSE(gm->isBattle);
    EXPECT_EQ(board->numWatched, 0);
    EXPECT_TRUE(Screen("BattleButton")->activeSelf());
}

TEST_F(ResultPanelTest, AWonLevelIsOpenAtTheNextStartWithoutTheNextLevelButton) {
    ShowCampaignResult(0, "LeftWins");
    Restart();  // the player leaves through the settings; the store is read anew
    EXPECT_EQ(PlayerData::UnlockedLevel(), 1);
    EXPECT_EQ(PlayerData::CurrentLevel(), 0) << "only the next-level button moves the current level";
}

TEST_F(ResultPanelTest, ALossAndAWinOutsideTheCampaignUnlockNothing) {
    ShowCampaignResult(2, "RightWins");
    EXPECT_EQ(PlayerData::UnlockedLevel(), 2);
    root->isCampaigns = false;
    Screen("LeftWins")->SetActive(true);
    world().Frame(kDt);
    EXPECT_EQ(PlayerData::UnlockedLevel(), 2);
}

TEST_F(ResultPanelTest, TheFirstResultCompletesTheTutorial) {
    OpenScene("free", /*tutorialDone=*/false);
    Screen("RightWins")->SetActive(true);
    world().Frame(kDt);
    EXPECT_EQ(PlayerData::TutorialDone(), 1);
}

class WarningTest : public testing_support::ScreenTest {};

TEST_F(WarningTest, AWarningLastsOneSecondFromTheShowingThatScheduledIt) {
    OpenScene("free");
    engine::GameObject* w = Screen("Warnings/LimitRight");
    w->SetActive(true);
    world().Advance(0.5f, kDt);
    w->SetActive(true);  // already shown: no second hide
    world().Advance(0.45f, kDt);
    EXPECT_TRUE(w->activeSelf());
    world().Advance(0.1f, kDt);
    EXPECT_FALSE(w->activeSelf());
    // After hiding itself, the next refusal shows it for a full second again.
    w->SetActive(true);
    world().Advance(0.95f, kDt);
    EXPECT_TRUE(w->activeSelf());
    world().Advance(0.1f, kDt);
    EXPECT_FALSE(w->activeSelf());
}

TEST_F(WarningTest, ShownAgainAfterAnEarlyHideItLastsAFullSecond) {
    OpenScene("free");
    engine::GameObject* w = Screen("Warnings/LimitCoin");
    w->SetActive(true);
    world().Advance(0.5f, kDt);
    w->SetActive(false);
    world().Advance(0.2f, kDt);
    w->SetActive(true);
    world().Advance(0.9f, kDt);
    EXPECT_TRUE(w->activeSelf()) << "the earlier showing's hide is not due to it";
    world().Advance(0.2f, kDt);
    EXPECT_FALSE(w->activeSelf()) << "it hides itself a second after this showing";
}

}  // namespace
