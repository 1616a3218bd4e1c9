// App-open adverts on resume.
#include <gtest/gtest.h>

#include "game/services/ads/app_open_ads.h"
#include "services_fixture.h"

namespace {

using es::AdFormat;

// Drives the app-open advert component through pause and resume calls and judges it by how far the
// mediation client's show and request counters move. SetUp runs one second after creating the
// component, so every test begins after the start-up request. The switches sit in the shared root
// object and the fill behaviour in the mediation script, so both have to be set before Resume is
// called.
struct AppOpenFixture : ServicesFixture {
    game::AppOpenAds* aoa = nullptr;
    void SetUp() override {
        aoa = world.CreateObject("AppOpenAds").AddComponent<game::AppOpenAds>();
        Run(1.0f);
    }
    int Shows() const { return Stats(AdFormat::AppOpen).shows; }
    int Requests() const { return Stats(AdFormat::AppOpen).loadRequests; }
    void Resume() {
        aoa->OnApplicationPause(true);
        aoa->OnApplicationPause(false);
        Run(0.1f);
    }
};

TEST_F(AppOpenFixture, RequestedOnceTheClientIsUp) {
    EXPECT_EQ(Requests(), 1);
    EXPECT_TRUE(mediation.IsAdReady(AdFormat::AppOpen, game::AdsSettings::Current().appOpenUnit));
}

TEST_F(AppOpenFixture, ResumeRules) {
    struct Case {
        const char* name;
        bool adsOn, ready, allowed;
        int shows, requests;
    } cases[] = {
        {"adverts off", false, true, true, 0, 0},
        {"nothing ready", true, false, true, 0, 1},
        {"ready but not allowed", true, true, false, 0, 0},
        {"ready and allowed", true, true, true, 1, 0},
    };
    const std::string& unit = game::AdsSettings::Current().appOpenUnit;
    for (const Case& c : cases) {
        if (!c.ready && mediation.IsAdReady(AdFormat::AppOpen, unit)) {
            mediation.ShowAd(AdFormat::AppOpen, unit);
            mediation.FinishShowing(true);  // its close asks for the next one
            // Switched off after the close but before time runs, so the follow-up request finds
            // nothing and the case really starts with no advert ready.
            mediation.Script(AdFormat::AppOpen).fills = false;
            Run(1.0f);
        }
        mediation.Script(AdFormat::AppOpen).fills = true;
        if (c.ready && !mediation.IsAdReady(AdFormat::AppOpen, unit)) {
            mediation.LoadAd(AdFormat::AppOpen, unit);
            Run(1.0f);
        }
        root->isShowAds = c.adsOn;
        root->isAppOpenAdAllowed = c.allowed;
        // Read after the preparation, so its loads and shows do not count. The single request
        // expected for "nothing ready" is therefore the one the resume makes.
        const int shows = Shows(), requests = Requests();
        Resume();
        EXPECT_EQ(Shows() - shows, c.shows) << c.name;
        EXPECT_EQ(Requests() - requests, c.requests) << c.name;
    }
}

TEST_F(AppOpenFixture, EveryResumeWithAnAdvertReadyShowsOneAndItsCloseRequestsTheNext) {
    for (int i = 0; i < 2; ++i) {
        const int requests = Requests();
        Resume();
        EXPECT_EQ(Shows(), i + 1);
        mediation.FinishShowing(true);
        Run(0.1f);
        EXPECT_EQ(Requests(), requests + 1) << "the next one is asked for as soon as one closes";
        Run(1.0f);
    }
}

TEST_F(AppOpenFixture, GameActiveSwitchesItsObjectsOn) {
    auto& a = world.CreateObject("a");
    auto& b = world.CreateObject("b");
    a.SetActive(false);
    // The null entry stands for an empty slot in the list, which GameActive must pass over.
    aoa->obj = {&a, &b, nullptr};
    aoa->GameActive();
    EXPECT_TRUE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
}

}  // namespace
