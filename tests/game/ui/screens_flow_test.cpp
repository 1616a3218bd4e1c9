// A player's way through the screens: the start-up panel, the home screen, a free-play match on
// the chosen map, the settings popup and back home.
#include <gtest/gtest.h>

#include "game/core/player_data.h"
#include "game/core/root_manager.h"
#include "game/core/scene_names.h"
#include "game/spawning/spawn_manager.h"
#include "game/ui/bg_loop.h"
#include "game/ui/bg_manager.h"
#include "game/ui/panel_gameplay.h"
#include "game/ui/panel_reward.h"
#include "screens_fixture.h"

namespace {

using testing_support::ScreensTest;

// The test is one continuous run: every tap starts from the state the one before left, so the
// order of steps matters. A step the rest depends on is an ASSERT, such as reaching a scene,
// because the taps after it would look for controls of a screen that is not there.
TEST_F(ScreensTest, StartUpHomeMatchSettingsAndHomeAgain) {
    Run(1.0f);
    Shot("startup");
    // With the first second this makes 4.8 s, just short of the 5 s hold. The wait below allows
    // 0.5 s more, so the change of scene has to fall between 4.8 and 5.3 s.
    Run(3.8f);
    EXPECT_EQ(world().sceneName(), "Start") << "the start-up panel holds the start for 5 s";
    ASSERT_TRUE(RunUntilScene(game::kHomeScene, 0.5f));
    Run(0.2f);
    Shot("home");
    // The first map is marked before any tap, which gives the later check that its mark has gone
    // something to prove.
    EXPECT_TRUE(Shown("HomeScreen/Home/Content/Sandbox/Map0/Select"));

    // Maps count from 0, so this is the fifth. The choice has to survive the tab changes below and
    // reach the match, where it decides the background.
    Tap("HomeScreen/Home/Content/Sandbox/Map4");
    EXPECT_EQ(game::PlayerData::SelectedMap(), 4);
    EXPECT_TRUE(Shown("HomeScreen/Home/Content/Sandbox/Map4/Select"));
    EXPECT_FALSE(Shown("HomeScreen/Home/Content/Sandbox/Map0/Select"));

    // The campaign tab lists the levels, the first one chosen.
    Tap("HomeScreen/Home/TabCampaign");
    EXPECT_TRUE(game::RootManager::Instance->isCampaigns);
    EXPECT_TRUE(Shown("HomeScreen/Home/Content/Campaign/Levels/Level1"));
    // Levels are stored counting from 0, so the first level of the list is 0 here.
    EXPECT_EQ(game::PlayerData::CurrentLevel(), 0);
    Run(0.2f);
    Shot("home_campaign");

    // The endless tab shows its card, chosen, and no notice: the mode is in the game.
    Tap("HomeScreen/Home/TabEndless");
    EXPECT_TRUE(game::RootManager::Instance->isEndless);
    EXPECT_FALSE(Shown("HomeScreen/Home/Content/Endless/Notice"));
    EXPECT_TRUE(Shown("HomeScreen/Home/Content/Endless/Card/SelectEndless"));
    Run(0.2f);
    Shot("home_endless");

    // Free play has no flag of its own: it is the state with both mode flags false. Coming back
    // from the endless tab must therefore clear them, or the match started below would not be a
    // free-play one.
    Tap("HomeScreen/Home/TabSandbox");
    EXPECT_FALSE(game::RootManager::Instance->isCampaigns);
    EXPECT_FALSE(game::RootManager::Instance->isEndless);
    EXPECT_EQ(game::PlayerData::SelectedMap(), 4) << "a tab leaves the map choice";
    Tap("HomeScreen/Home/PlayButton");
    // No time is run between the tap and these two checks, so the loading view has to replace the
    // home view as part of the press, well before the scene changes.
    EXPECT_TRUE(Shown("HomeScreen/MatchLoading"));
    EXPECT_FALSE(Shown("HomeScreen/Home"));
    Run(0.5f);
    Shot("match_loading");
    ASSERT_TRUE(RunUntilScene(game::kGameplayScene, 5.0f));
    // The background needs some time in the match to move, otherwise its offset could still be 0
    // at the check below.
    Run(1.0f);

    // The fifth map scrolls its background.
    auto* chooser = world().FindObjectOfType<game::BGManager>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->look(), game::BackgroundLook::Scrolling);
    engine::GameObject* background = chooser->CurrentBackground();
    ASSERT_NE(background, nullptr);
    auto* loop = background->GetComponent<game::BGLoop>();
    ASSERT_NE(loop, nullptr);
    // The check asks for movement to the positive side and not for an amount, so a change of
    // scroll speed does not break it.
    EXPECT_GT(loop->offset, 0.0f);
    Shot("match");

    Tap("GameplayScreen/SettingsButton");
    ASSERT_TRUE(Shown("GameplayScreen/MatchPopups/SettingsPopup"));
    EXPECT_TRUE(Shown("GameplayScreen/MatchPopups/SettingsPopup/Box/SoundOn"));
    Shot("settings");
    // The button shown names the present state, so pressing SoundOn turns the sound off and brings
    // SoundOff in its place.
    Tap("GameplayScreen/MatchPopups/SettingsPopup/Box/SoundOn");
    EXPECT_FALSE(game::PlayerData::SoundOn());
    EXPECT_TRUE(Shown("GameplayScreen/MatchPopups/SettingsPopup/Box/SoundOff"));
    Tap("GameplayScreen/MatchPopups/SettingsPopup/Box/HomeButton");
    // Going home takes two stages: the press closes the popup and shows the loading view at once,
    // and the scene follows later, within the 4.4 s allowed below.
    EXPECT_FALSE(Shown("GameplayScreen/MatchPopups/SettingsPopup"));
    EXPECT_TRUE(Shown("GameplayScreen/MatchPopups/HomeLoading"));
    Run(0.4f);
    Shot("home_loading");
    ASSERT_TRUE(RunUntilScene(game::kHomeScene, 4.0f));
    Run(0.1f);
    // Map 4 was chosen earlier in this run, so a 0 here shows that the choice was reset. The sound
    // setting, changed in the same run, must not be reset with it.
    EXPECT_EQ(game::PlayerData::SelectedMap(), 0) << "the home screen opens on the first map";
    EXPECT_FALSE(game::PlayerData::SoundOn()) << "the sound setting outlives the match";
}

// The home screen at other window shapes: every control stays on screen.
TEST_F(ScreensTest, TheHomeScreenFitsTallAndWideWindows) {
    // The limit of 6 s leaves a second beyond the 5 s that the start-up panel takes.
    ASSERT_TRUE(RunUntilScene(game::kHomeScene, 6.0f));
    struct Size {
        const char* name;
        int w, h;
    };
    // The shapes go from 2340 by 1080, more than twice as wide as high, to 720 by 1280, higher
    // than wide. A control anchored for one of them can leave the screen in another.
    for (const Size& s : {Size{"home_4x3", 1024, 768}, Size{"home_wide", 2340, 1080}, Size{"home_3x2", 1080, 720},
                          Size{"home_tall", 720, 1280}}) {
        SCOPED_TRACE(s.name);
        Shot(s.name, s.w, s.h);
        engine::Screen::SetSize(s.w, s.h);
        Run(2 * kDt);
        // The corners are read straight after this, so every canvas is laid out for the new size
        // first. Stale rectangles would be measured against the wrong window.
        for (engine::ui::Canvas* c : engine::ui::Canvas::All()) c->Layout();
        for (const char* path : {"HomeScreen/Home/PlayButton", "HomeScreen/Home/TabSandbox", "HomeScreen/Home/TabEndless",
                                 "HomeScreen/Home/Content/Sandbox/Map0", "HomeScreen/Home/Content/Sandbox/Map3"}) {
            engine::Vec2 corners[4];
            Obj(path)->GetComponent<engine::ui::RectTransform>()->ScreenCorners(corners);
            for (const engine::Vec2& c : corners) {
                // Half a pixel of slack absorbs rounding in the layout: in the 720 wide window, x
                // may run from -0.5 to 720.5.
                EXPECT_GE(c.x, -0.5f) << path;
                EXPECT_LE(c.x, s.w + 0.5f) << path;
                EXPECT_GE(c.y, -0.5f) << path;
                EXPECT_LE(c.y, s.h + 0.5f) << path;
            }
        }
        // The screen size is set by a static call and does not belong to this test's world, so
        // each pass puts it back for whatever runs next.
        engine::Screen::SetSize(1280, 720);
    }
}

}  // namespace

namespace {

// The eleven rewarded items wear a lock in the drawer; pressing one opens the unlock popup.
TEST_F(ScreensTest, LockedItemsWearALockAndOpenTheUnlockPopup) {
    // The tutorial is marked done before the scene loads, so the match screen already starts with
    // that setting.
    game::PlayerData::SetTutorialDone(1);
    world().LoadSceneNow(game::kGameplayScene);
    Run(0.2f);
    auto* bar = world().FindObjectOfType<game::PanelGameplay>();
    auto* popup = Obj("GameplayScreen/MatchPopups/RewardPopup")->GetComponent<game::PanelReward>();
    ASSERT_NE(popup, nullptr);
    int locks = 0;
    for (const game::PanelGameplay::ItemButton& b : bar->itemButtons) {
        // Items without a reward are skipped, so the loop alone would pass if no item had one. The
        // count after it rules that out.
        if (!b.row->reward) continue;
        ++locks;
        // The lock must be a child of the button's picture. Comparing the parent checks its place
        // without relying on coordinates.
        EXPECT_EQ(popup->LockIcon(*b.row->reward)->transform().parent(), b.object->transform().Find("Picture"))
            << b.row->handler << ": over the picture, clear of the name";
    }
    EXPECT_EQ(locks, 11);

    // The dragon's button sits in List5, so that tab is opened before the button is tapped.
    bar->PressTab(5);
    Run(0.1f);
    Shot("drawer_pets");
    Tap("GameplayScreen/Drawer/Lists/List5/Pet_Dragon");
    EXPECT_TRUE(popup->gameObject().activeSelf());
    Shot("unlock_popup");
    Tap("GameplayScreen/MatchPopups/RewardPopup/Box/Close");
    EXPECT_FALSE(popup->gameObject().activeSelf());

    // The coin popup is raised by calling the panel's handler directly, not by a tap.
    bar->Coin_Reward();
    Run(0.1f);
    EXPECT_TRUE(Shown("GameplayScreen/MatchPopups/CoinRewardPopup"));
    Shot("coin_popup");
}

}  // namespace
