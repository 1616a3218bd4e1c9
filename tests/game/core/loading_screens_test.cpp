// The loading bars: when the load comes, which scene, and only one request.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/core/root_manager.h"
#include "game/core/scene_names.h"
#include "game/ui/loading_screens.h"
#include "game_fixture.h"

namespace {

using game::LoadingHome;
using game::LoadingMatch;

// Each test puts a loading bar in a world whose scenes only write their name to `loads`, then runs
// frames and reads which scene was asked for, when and how often. The mode comes from the
// RootManager that SetUp creates, so a test can switch it while a bar is running.
class LoadingTest : public testing_support::GameStateTest {
protected:
    void SetUp() override {
        for (const char* name : {game::kHomeScene, game::kGameplayScene, game::kEndlessScene})
            world().RegisterScene(name, [this, name](engine::World&) { loads.push_back(name); });
        rootObj = &world().CreateObject("Root");
        root = rootObj->AddComponent<game::RootManager>();
    }
    template <class Bar>
    Bar& MakeBar(float timeLoad, float startFill = 0) {
        // The fill image sits on an object of its own, so a test that keeps the bar across loads
        // has to keep both objects.
        auto& panel = world().CreateObject("panel");
        auto* fill = world().CreateObject("fill").AddComponent<engine::ui::Image>();
        fill->fillAmount = startFill;
        Bar* bar = panel.AddComponent<Bar>();
        bar->imgFill = fill;
        bar->timeLoad = timeLoad;
        return *bar;
    }
    std::vector<std::string> loads;
    engine::GameObject* rootObj = nullptr;
    game::RootManager* root = nullptr;
};

TEST_F(LoadingTest, TheLoadComesBetweenHalfAndTwiceTheLoadTime) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        // The scenes and the root belong to a world, so a new world needs SetUp run again by hand,
        // and `loads` emptied of the last seed's entry.
        NewWorld();
        loads.clear();
        SetUp();
        world().random().Seed(seed);
        MakeBar<LoadingMatch>(3);
        double loadedAt = -1;
        // At most 480 frames, or 8 seconds, which is past the latest allowed load at 6; if none
        // comes, loadedAt stays -1 and the lower bound fails.
        for (int frame = 0; frame < 60 * 8 && loadedAt < 0; ++frame) {
            world().Frame(1.0f / 60);
            if (!loads.empty()) loadedAt = world().clock().time;  // the load ends the frame that asked
        }
        // For a load time of 3 the limits are 1.5 and 6 seconds, each widened by one frame, as
        // time moves in whole frames.
        EXPECT_GE(loadedAt, 1.5 - 1.0 / 60);
        EXPECT_LE(loadedAt, 6.0 + 1.0 / 60);
    }
}

TEST_F(LoadingTest, AFullBarRequestsOneLoadOnly) {
    // Full after 0.2 seconds at the latest, so most of the second below is spent with the bar
    // already full.
    auto& bar = MakeBar<LoadingMatch>(0.1f);
    // Kept across loads, the full bar goes on running frame after frame.
    world().DontDestroyOnLoad(bar.gameObject());
    world().DontDestroyOnLoad(bar.imgFill->gameObject());
    world().Advance(1);
    EXPECT_EQ(loads, (std::vector<std::string>{game::kGameplayScene}));
}

TEST_F(LoadingTest, TheModeIsReadWhenTheBarIsFull) {
    auto& bar = MakeBar<LoadingMatch>(0.5f);
    // A bar of 0.5 needs at least 0.25 seconds, so this frame starts it without filling it.
    world().Frame(0.02f);
    root->isEndless = true;  // chosen after the panel opened
    world().Advance(2);
    EXPECT_EQ(loads, (std::vector<std::string>{game::kEndlessScene}));
    (void)bar;
}

TEST_F(LoadingTest, ABarLeftFullByTheDesignerStillFillsFirst) {
    auto& bar = MakeBar<LoadingHome>(3, 1.0f);
    world().Frame(1.0f / 60);
    EXPECT_FALSE(bar.loadRequested());
    EXPECT_LT(bar.imgFill->fillAmount, 1.0f);
}

TEST_F(LoadingTest, TheHomeSpinnerTurnsClockwiseWhateverTheBar) {
    // A load time this long keeps the bar far from full during the 0.22 seconds run here.
    auto& bar = MakeBar<LoadingHome>(100);
    auto& spinner = world().CreateObject("spinner");
    bar.spinner = &spinner;
    world().Frame(0.02f);
    world().Frame(0.1f);
    world().Frame(0.1f);
    // 500 degrees a second for 0.22 seconds is 110, negative because clockwise lowers z.
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, -500 * 0.22f, 0.01f);
    EXPECT_TRUE(loads.empty());
}

}  // namespace
