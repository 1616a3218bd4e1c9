// The start-up loading panel's time line, by the engine clock: the app-open manager's objects
// at 3 s, the app-open advert and the home scene at 5 s, whatever the advert does.
#include <gtest/gtest.h>

#include "engine/core/template_library.h"
#include "game/core/match_fixture.h"
#include "game/core/scene_names.h"
#include "game/services/ads/app_open_ads.h"
#include "game/services/services_fixture.h"
#include "game/ui/panel_loading_main.h"

namespace {

// The home scene is replaced by a builder that only counts its loads, so a test can tell one
// request for home from two. The app-open manager gets one listed object, switched off, whose
// switching on marks the 3 s point.
struct StartupTest : ServicesFixture {
    game::AppOpenAds* appOpenAds = nullptr;
    engine::GameObject* listed = nullptr;
    int homeLoads = 0;

    void SetUp() override {
        testing_support::UseGameData(world);
        world.RegisterScene(game::kHomeScene, [this](engine::World&) { ++homeLoads; });
        engine::GameObject& a = world.CreateObject("AppOpenAds");
        listed = &world.CreateObject("Listed");
        listed->SetActive(false);
        // The listed object is kept through the change of scene, so the fixture's pointer and the
        // manager's entry for it stay valid after home loads.
        world.DontDestroyOnLoad(*listed);
        appOpenAds = a.AddComponent<game::AppOpenAds>();
        appOpenAds->obj.emplace_back(listed);
    }
    int AppOpenShows() const { return Stats(es::AdFormat::AppOpen).shows; }
    int AppOpenRequests() const { return Stats(es::AdFormat::AppOpen).loadRequests; }
};

// The shows and requests expected are those added after the panel appears. What the manager asked
// for during its own first second is not counted.
struct StartupCase {
    const char* name;
    bool adsOn, ready, allowed;
    int shows, extraRequests;
};

class StartupCases : public StartupTest, public ::testing::WithParamInterface<StartupCase> {};

TEST_P(StartupCases, ThreeSecondsSwitchOnFiveSecondsGoHome) {
    const StartupCase& c = GetParam();
    root->isShowAds = c.adsOn;
    mediation.Script(es::AdFormat::AppOpen).fills = c.ready;
    Run(1.0f);  // the app-open manager is up and has asked for its first advert
    // The permission is set only after the manager's first second, while the advert switch and the
    // fill are set before it, so they already apply to its first request.
    root->isAppOpenAdAllowed = c.allowed;
    const int shows = AppOpenShows(), requests = AppOpenRequests();

    world.Instantiate("StartupScreen", engine::Vec3{});
    world.Frame(1.0f / 60);  // the panel's first run
    // With the panel's first frame of 1/60 s, the checks fall at about 2.97, 3.07, 4.92 and 5.02
    // s. Each event is thus caught within a tenth of a second, once before it and once after.
    Run(2.95f);
    EXPECT_FALSE(listed->activeSelf());
    Run(0.1f);
    EXPECT_TRUE(listed->activeSelf()) << "switched on at 3 s";
    Run(1.85f);
    EXPECT_EQ(homeLoads, 0);
    Run(0.1f);
    EXPECT_EQ(homeLoads, 1) << "home is asked for at 5 s, not after the advert";
    EXPECT_EQ(world.sceneName(), game::kHomeScene);
    EXPECT_EQ(AppOpenShows() - shows, c.shows);
    EXPECT_EQ(AppOpenRequests() - requests, c.extraRequests);
    // In the case that shows an advert it is still open here. Closing it must not ask for home a
    // second time.
    if (mediation.IsShowing()) mediation.FinishShowing(true);
    // Seven seconds is longer than the panel's whole 5 s run, so a panel that had survived or
    // started again would load home once more and be counted.
    Run(7.0f);
    EXPECT_EQ(homeLoads, 1) << "the panel went with the start scene";
}

// An advert is shown only when adverts are on, one is ready and it is allowed. With nothing ready
// the panel's run adds one new request, and with adverts off it adds none.
INSTANTIATE_TEST_SUITE_P(AppOpenAtStart, StartupCases,
                         ::testing::Values(StartupCase{"advertsOff", false, true, true, 0, 0},
                                           StartupCase{"nothingReady", true, false, true, 0, 1},
                                           StartupCase{"readyButNotAllowed", true, true, false, 0, 0},
                                           StartupCase{"readyAndAllowed", true, true, true, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
