// The campaign level buttons of the home screen: locks and beaten marks from the highest
// unlocked level, the stored level selecting itself whenever the list is shown, and a press
// moving the one highlight.
#include <gtest/gtest.h>

#include "engine/core/template_library.h"
#include "engine/ui/button.h"
#include "game/core/match_fixture.h"
#include "game/core/player_data.h"
#include "game/core/root_manager.h"
#include "game/core/ui_bridge.h"
#include "game/modes/campaign/item_level.h"
#include "game/ui/panel_home.h"

namespace {

using game::PlayerData;

// Compares the campaign level buttons with what PlayerData stores, going through a HomeScreen
// object. A test writes the unlocked and current level first and opens the campaign tab
// afterwards, because locks, marks and selection are worked out when the list is shown. Buttons
// are numbered 1 to 30 while stored levels count from 0, so pressing button 3 stores 2. To apply
// new values to a screen already made, a test switches to the sandbox tab and back.
class ItemLevelTest : public testing_support::GameStateTest {
protected:
    void SetUp() override {
        testing_support::UseGameData(world());
        world().Instantiate("RootManager", engine::Vec3{});
        world().Instantiate("AudioManager", engine::Vec3{});
    }
    // The first call makes the screen and gives it a frame; later calls reuse it, so a test can
    // show the list again.
    void OpenCampaignTab() {
        if (!screen) {
            screen = &world().Instantiate("HomeScreen", engine::Vec3{});
            home = screen->GetComponentInChildren<game::PanelHome>(true);
            world().Frame(1.0f / 60);
        }
        home->BtnCampaigns();
        world().Frame(1.0f / 60);
    }
    // Takes the number painted on the button. OpenCampaignTab must have run before, since screen
    // is null until then.
    engine::GameObject* Level(int number) {
        return &screen->transform().Find("Home/Content/Campaign/Levels/Level" + std::to_string(number))->gameObject();
    }
    bool Locked(int number) {
        return Level(number)->transform().Find("Lock")->gameObject().activeSelf();
    }
    // The level buttons carrying a highlight.
    std::vector<int> Highlighted() {
        // A button is listed once per mark sitting on it, so a single-element result rules out a
        // second mark on any button.
        std::vector<int> out;
        for (const auto& mark : home->listLevelObject)
            for (int n = 1; n <= 30; ++n)
                if (mark && mark->transform().parent() == &Level(n)->transform()) out.push_back(n);
        return out;
    }
    void Press(int number) { Level(number)->GetComponent<engine::ui::Button>()->Click(); }

    engine::GameObject* screen = nullptr;
    game::PanelHome* home = nullptr;
};

TEST_F(ItemLevelTest, TheListHasThirtyLevelsNumberedFromOne) {
    OpenCampaignTab();
    for (int n = 1; n <= 30; ++n) {
        const auto* item = Level(n)->GetComponent<game::ItemLevel>();
        ASSERT_NE(item, nullptr) << n;
        EXPECT_EQ(item->Index, n - 1);
        EXPECT_EQ(game::GetText(&Level(n)->transform().Find("Number")->gameObject()), std::to_string(n));
    }
}

TEST_F(ItemLevelTest, LevelsPastTheHighestUnlockedAreLockedAndTakeNoPress) {
    // The stored number is the index of the highest open level: 3 opens indices 0 to 3, which are
    // buttons 1 to 4. A negative number still leaves button 1 open.
    const struct {
        int unlocked;
        int lastOpen;
    } cases[] = {{0, 1}, {3, 4}, {29, 30}, {-3, 1}};
    for (const auto& c : cases) {
        PlayerData::SetUnlockedLevel(c.unlocked);
        // home is null before the first opening; in later rounds, leaving the tab makes the next
        // opening show the list afresh.
        home ? home->BtnSandbox() : void();
        OpenCampaignTab();
        for (int n = 1; n <= 30; ++n) {
            EXPECT_EQ(Locked(n), n > c.lastOpen) << "level " << n << ", unlocked " << c.unlocked;
            EXPECT_EQ(game::IsInteractable(Level(n)), n <= c.lastOpen) << "level " << n;
        }
        if (c.lastOpen < 30) {
            Press(c.lastOpen + 1);
            EXPECT_EQ(PlayerData::CurrentLevel(), 0) << "a locked level is not chosen";
        }
    }
}

TEST_F(ItemLevelTest, ShowingTheListSelectsTheStoredLevel) {
    PlayerData::SetUnlockedLevel(10);
    PlayerData::SetCurrentLevel(5);
    OpenCampaignTab();
    EXPECT_EQ(PlayerData::CurrentLevel(), 5);
    EXPECT_EQ(Highlighted(), std::vector<int>{6}) << "the level the player last chose or moved on to";
    Press(3);
    home->BtnSandbox();
    OpenCampaignTab();
    world().Frame(1.0f / 60);
    EXPECT_EQ(PlayerData::CurrentLevel(), 2);
    EXPECT_EQ(Highlighted(), std::vector<int>{3});
}

TEST_F(ItemLevelTest, AStoredLevelThatIsNotOpenLeavesTheFirstSelected) {
    // With 10 as the highest open index, 12 is locked; 30 and 45 lie past the last index, 29, and
    // -1 lies before the first.
    for (int stored : {12, 30, 45, -1}) {
        SCOPED_TRACE(stored);
        PlayerData::SetUnlockedLevel(10);
        PlayerData::SetCurrentLevel(stored);
        home ? home->BtnSandbox() : void();
        OpenCampaignTab();
        world().Frame(1.0f / 60);
        EXPECT_EQ(PlayerData::CurrentLevel(), 0);
        EXPECT_EQ(Highlighted(), std::vector<int>{1});
    }
}

TEST_F(ItemLevelTest, LevelsBelowTheHighestUnlockedWearTheBeatenMark) {
    // The highest open level is not itself beaten: 3 marks buttons 1 to 3 and leaves 4 open
    // without a mark. It takes 30, one past the last index, to mark all thirty.
    const struct {
        int unlocked;
        int lastBeaten;  // 0: none
    } cases[] = {{0, 0}, {3, 3}, {29, 29}, {30, 30}, {-3, 0}};
    for (const auto& c : cases) {
        PlayerData::SetUnlockedLevel(c.unlocked);
        home ? home->BtnSandbox() : void();
        OpenCampaignTab();
        for (int n = 1; n <= 30; ++n) {
            const bool beaten = Level(n)->transform().Find("Beaten")->gameObject().activeSelf();
            EXPECT_EQ(beaten, n <= c.lastBeaten) << "level " << n << ", unlocked " << c.unlocked;
            if (beaten) { EXPECT_FALSE(Locked(n)) << "level " << n; }
        }
    }
}

TEST_F(ItemLevelTest, APressMovesTheOneHighlightAndStoresTheLevel) {
    PlayerData::SetUnlockedLevel(4);
    OpenCampaignTab();
    Press(3);
    world().Frame(1.0f / 60);
    EXPECT_EQ(PlayerData::CurrentLevel(), 2);
    EXPECT_EQ(Highlighted(), std::vector<int>{3});
    // the same button again: the highlight is made anew on it, the level is the same
    Press(3);
    world().Frame(1.0f / 60);
    EXPECT_EQ(PlayerData::CurrentLevel(), 2);
    EXPECT_EQ(Highlighted(), std::vector<int>{3});
    // Highlighted skips empty entries, so the size shows that the old mark's entry has left the
    // list too.
    EXPECT_EQ(home->listLevelObject.size(), 1u);
}

}  // namespace
