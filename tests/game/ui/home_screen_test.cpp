// The home screen: the mode tabs, the map choice, play, and the reset at every load.
#include <gtest/gtest.h>

#include "engine/core/template_library.h"
#include "engine/ui/image.h"
#include "game/core/match_fixture.h"
#include "game/core/player_data.h"
#include "game/core/root_manager.h"
#include "game/core/scene_names.h"
#include "game/ui/panel_home.h"

namespace {

using Mode = game::PanelHome::Mode;

// Opens the home screen in a small world and checks how its tabs, map choice and play button
// change the game's mode and saved map. The root manager has to exist before the screen is opened,
// because the mode flags live on it and the tests read them there. OpenHome then builds the screen
// and runs one frame, after which a test presses buttons by handler name or calls the methods
// directly. Results come from the root's flags, the saved map in PlayerData and which objects are
// active.
class HomeTest : public testing_support::GameStateTest {
protected:
    void SetUp() override {
        testing_support::UseGameData(world());
        world().Instantiate("RootManager", engine::Vec3{});
        root = game::RootManager::Instance.get();
    }
    // These flags are static and outlive the world, so they are put back here; otherwise a test
    // that makes the endless mode ready would change the tests run after it.
    void TearDown() override {
        game::PanelHome::campaignReady = true;
        game::PanelHome::endlessReady = false;
    }
    void OpenHome() {
        screen = &world().Instantiate("HomeScreen", engine::Vec3{});
        home = screen->GetComponentInChildren<game::PanelHome>(true);
        world().Frame(1.0f / 60);
    }
    // The path must exist under the screen: the result of Find is used without a null check.
    engine::GameObject* Obj(const char* path) { return &screen->transform().Find(path)->gameObject(); }
    // Takes the parents into account, so an active object inside a hidden panel counts as not
    // shown.
    bool Shown(const char* path) { return Obj(path)->activeInHierarchy(); }
    // Returns every visible mark rather than the first, so two maps marked at once would show up
    // as {3, 5} and fail a comparison with {3}.
    std::vector<int> ShownMaps() {
        std::vector<int> out;
        for (size_t i = 0; i < home->select.size(); ++i)
            if (home->select[i]->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
    // Which tab button wears its "on" look.
    std::vector<bool> TabLooks() {
        // Compares which sprite object is worn, not how it looks. The results come in the order
        // sandbox, campaign, endless, which the expected lists must follow.
        auto on = [](const engine::Ref<engine::ui::Button>& b, const engine::SpriteRef& s) {
            return b->GetComponent<engine::ui::Image>()->sprite.get() == s.get();
        };
        return {on(home->btnSandBox, home->sandboxTabOn), on(home->btnCampaign, home->campaignTabOn),
                on(home->btnEndless, home->endlessTabOn)};
    }

    game::RootManager* root = nullptr;
    engine::GameObject* screen = nullptr;
    game::PanelHome* home = nullptr;
};

TEST_F(HomeTest, EveryLoadOpensOnFreePlayWithTheFirstMap) {
    // Leaves a campaign flag and map 5 behind before the screen opens, so the checks show a real
    // reset and not just default values.
    root->isCampaigns = true;
    game::PlayerData::SetSelectedMap(5);
    OpenHome();
    EXPECT_FALSE(root->isCampaigns);
    EXPECT_FALSE(root->isEndless);
    EXPECT_EQ(game::PlayerData::SelectedMap(), 0);
    EXPECT_EQ(ShownMaps(), (std::vector<int>{0}));
    EXPECT_EQ(home->select.size(), 7u);
    EXPECT_EQ(TabLooks(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(home->sandbox->activeSelf());
    EXPECT_FALSE(home->campaigns->activeSelf());
    EXPECT_FALSE(home->endless->activeSelf());
    EXPECT_EQ(game::PanelHome::Instance.get(), home);
}

TEST_F(HomeTest, TabsSetTheModeLookAndPanelAndLeaveTheMap) {
    OpenHome();
    // Map 5 and not 0, so a tab press that fell back to the first map would be noticed.
    home->SelectMap(5);
    struct Step {
        const char* press;
        bool campaign, endless;
        std::vector<bool> looks;
        bool endlessMark;
    } steps[] = {
        {"BtnCampaigns", true, false, {false, true, false}, false},
        {"BtnSandbox", false, false, {true, false, false}, false},
        {"BtnEndless", false, true, {false, false, true}, true},
        {"BtnEndless", false, true, {false, false, true}, true},
        {"BtnSandbox", false, false, {true, false, false}, true},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        // Pressing by handler name also checks that the name is bound on the panel; a missing one
        // stops the test here.
        ASSERT_TRUE(home->uiCalls().Call(steps[i].press, {}));
        EXPECT_EQ(root->isCampaigns, steps[i].campaign);
        EXPECT_EQ(root->isEndless, steps[i].endless);
        EXPECT_EQ(TabLooks(), steps[i].looks);
        EXPECT_EQ(home->sandbox->activeSelf(), steps[i].looks[0]);
        EXPECT_EQ(home->campaigns->activeSelf(), steps[i].looks[1]);
        EXPECT_EQ(home->endless->activeSelf(), steps[i].looks[2]);
        EXPECT_EQ(home->selectEndless->activeSelf(), steps[i].endlessMark) << "the endless mark stays once shown";
        EXPECT_EQ(game::PlayerData::SelectedMap(), 5);
        EXPECT_EQ(ShownMaps(), (std::vector<int>{5}));
    }
}

TEST_F(HomeTest, AMapOutsideTheListChangesNothing) {
    OpenHome();
    home->SelectMap(5);
    home->SelectMap(3);
    EXPECT_EQ(ShownMaps(), (std::vector<int>{3}));
    // With seven maps the valid indexes are 0 to 6, so -1 and 7 lie just outside each end. A
    // refused index must leave both the mark and the saved map at 3.
    for (int bad : {-1, 7, 1000}) {
        home->SelectMap(bad);
        EXPECT_EQ(ShownMaps(), (std::vector<int>{3})) << bad;
        EXPECT_EQ(game::PlayerData::SelectedMap(), 3) << bad;
    }
}

TEST_F(HomeTest, PlayLoadsTheChosenModeOrSaysItIsNotAvailable) {
    // An empty scene is enough for the load to finish without building a match.
    world().RegisterScene(game::kGameplayScene, [](engine::World&) {});
    OpenHome();
    // Not in the game yet: the tab says so and play opens the notice instead of loading.
    ASSERT_TRUE(home->uiCalls().Call("BtnEndless", {}));
    EXPECT_TRUE(Shown("Home/Content/Endless/Notice"));
    home->BtnPlay();
    EXPECT_TRUE(home->panelNotReady->activeSelf());
    EXPECT_TRUE(home->gameObject().activeSelf());
    EXPECT_FALSE(home->panelLoadingGame->activeSelf());
    home->BtnCloseNotReady();
    EXPECT_FALSE(home->panelNotReady->activeSelf());
    home->BtnSandbox();
    home->SelectMap(2);
    home->BtnPlay();
    EXPECT_FALSE(home->gameObject().activeSelf());
    EXPECT_TRUE(home->panelLoadingGame->activeSelf());
    // Loading takes time behind its panel, so the clock runs on before the scene name is read.
    // From here only the world and the saved data are used, not the home screen's objects.
    world().Advance(5.0f);
    EXPECT_EQ(world().sceneName(), game::kGameplayScene);
    EXPECT_EQ(game::PlayerData::SelectedMap(), 2);
}

TEST_F(HomeTest, AReadyModeShowsNoNotice) {
    OpenHome();
    home->BtnCampaigns();
    EXPECT_TRUE(Shown("Home/Content/Campaign/Levels"));
    EXPECT_TRUE(game::PanelHome::ModeReady(Mode::Campaign));
    game::PanelHome::endlessReady = true;
    // The endless mode needs both its flag and a registered scene. With the flag alone it is not
    // ready; once the scene is registered below, it is.
    EXPECT_FALSE(game::PanelHome::ModeReady(Mode::Endless)) << "not without the endless scene";
    world().RegisterScene(game::kEndlessScene, [](engine::World&) {});
    EXPECT_TRUE(game::PanelHome::ModeReady(Mode::Endless));
}

TEST_F(HomeTest, LevelHighlightsSitOnTheirButtonsAtUnitScaleUntilRemoved) {
    OpenHome();
    engine::GameObject& level = world().CreateObject("Level", &home->transform());
    // An uneven parent scale exposes a wrong attachment: a mark that kept its world size of 1
    // would have a local scale of 0.5 by a third, not 1 by 1.
    level.transform().SetLocalScale({2, 3, 1});
    home->RemoveToppingPrefabs();  // nothing to remove
    home->Spawn_Select(&level);
    home->Spawn_Select(&level);
    ASSERT_EQ(home->listLevelObject.size(), 2u);
    for (const auto& mark : home->listLevelObject) {
        EXPECT_EQ(mark->transform().parent(), &level.transform());
        EXPECT_EQ(mark->transform().localScale(), (engine::Vec3{1, 1, 1}));
    }
    // The reference turns false once its object is destroyed, which shows that the mark itself
    // went and not just its entry in the list.
    engine::Ref<engine::GameObject> first = home->listLevelObject[0];
    home->RemoveToppingPrefabs();
    world().Frame(1.0f / 60);
    EXPECT_TRUE(home->listLevelObject.empty());
    EXPECT_FALSE(first);
}

TEST_F(HomeTest, ASecondHomeScreenRemovesItself) {
    OpenHome();
    engine::GameObject& second = world().Instantiate("HomeScreen", engine::Vec3{});
    // Watches the Home child of the second screen; the test says nothing about the outer object.
    engine::Ref<engine::GameObject> secondHome(&second.transform().Find("Home")->gameObject());
    world().Frame(1.0f / 60);
    EXPECT_FALSE(secondHome);
    EXPECT_EQ(game::PanelHome::Instance.get(), home);
}

}  // namespace
