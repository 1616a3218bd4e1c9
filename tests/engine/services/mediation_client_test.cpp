/*
 * Drives the advert client through scripted loads and shows, with simulated time in place of a
 * network. LoadAd and ShowAd only start something; the events come out while the world advances,
 * so a test makes its calls, runs the world and then compares the recorded strings in order. The
 * script of each format sets load time, outcome, revenue and whether the viewer watches to the
 * end. The last test puts a real overlay between the client and the viewer, which then decides
 * when the advert ends.
 */
#include "engine/services/mediation_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/services/advert_overlay.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace es = engine::services;
using es::AdFormat;

namespace {

// Records every event of the full-screen formats as "format:event".
struct MediationFixture : ::testing::Test {
    engine::World world;
    es::MediationClient client;
    std::vector<std::string> seen;

    void SetUp() override {
        for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen, AdFormat::Banner}) {
            // The handlers run long after this loop, so each one captures its own copy of the tag.
            std::string tag = es::AdFormatLabel(f);
            es::AdEvents& ev = client.Events(f);
            ev.loaded.Add([this, tag](const std::string&, const es::AdInfo&) { seen.push_back(tag + ":loaded"); });
            ev.loadFailed.Add([this, tag](const std::string&, const es::AdError& e) {
                seen.push_back(tag + ":loadFailed:" + es::AdErrorCodeName(e.code));
            });
            ev.displayFailed.Add([this, tag](const std::string&, const es::AdError& e, const es::AdInfo&) {
                seen.push_back(tag + ":displayFailed:" + es::AdErrorCodeName(e.code));
            });
            ev.displayed.Add([this, tag](const std::string&, const es::AdInfo&) { seen.push_back(tag + ":displayed"); });
            // to_string prints six decimals and the first five characters are kept: 0.25 becomes
            // "0.250000" and is recorded as "0.250".
            ev.revenuePaid.Add([this, tag](const std::string&, const es::AdInfo& i) {
                seen.push_back(tag + ":revenue:" + std::to_string(i.revenue).substr(0, 5));
            });
            ev.rewardReceived.Add([this, tag](const std::string&, const es::AdReward&, const es::AdInfo&) {
                seen.push_back(tag + ":reward");
            });
            ev.hidden.Add([this, tag](const std::string&, const es::AdInfo&) { seen.push_back(tag + ":hidden"); });
        }
    }
    // Time moves in steps of 0.05 s, so tests leave a margin of about 0.1 s past a deadline
    // instead of stopping exactly on it.
    void Run(float seconds) { world.Advance(seconds, 0.05f); }
    // Returns once the answer to the load has been delivered, whether it is loaded or loadFailed.
    // The wait is read from the script, so a changed loadSeconds needs no change here.
    void LoadNow(AdFormat f, const std::string& unit) {
        client.LoadAd(f, unit);
        Run(client.Script(f).loadSeconds + 0.1f);
    }
};

TEST_F(MediationFixture, ReadyFromLoadedUntilShown) {
    client.Script(AdFormat::Interstitial).loadSeconds = 1.0f;
    client.LoadAd(AdFormat::Interstitial, "inter");
    Run(0.5f);
    EXPECT_FALSE(client.IsAdReady(AdFormat::Interstitial, "inter"));
    EXPECT_TRUE(seen.empty()) << "no answer before the load time";
    // 0.5 s and 0.6 s make 1.1 s, just past the load time of 1 s.
    Run(0.6f);
    EXPECT_TRUE(client.IsAdReady(AdFormat::Interstitial, "inter"));
    client.ShowAd(AdFormat::Interstitial, "inter");
    EXPECT_FALSE(client.IsAdReady(AdFormat::Interstitial, "inter"));
    EXPECT_TRUE(client.IsShowing());
}

TEST_F(MediationFixture, EventsNeverArriveInsideTheCall) {
    // Even a load time of zero answers in the next frame. Callers can therefore finish their own
    // bookkeeping after LoadAd before any handler runs.
    client.Script(AdFormat::Interstitial).loadSeconds = 0;
    client.LoadAd(AdFormat::Interstitial, "inter");
    EXPECT_TRUE(seen.empty());
    world.Frame(0.016f);
    EXPECT_EQ(seen, std::vector<std::string>{"INTER:loaded"});
}

TEST_F(MediationFixture, ShowingAUnitThatIsNotReadyFailsToDisplay) {
    // Nothing was loaded under this unit, so the only event is the failure, with no displayed or
    // hidden around it.
    client.ShowAd(AdFormat::Rewarded, "reward");
    Run(0.1f);
    EXPECT_EQ(seen, std::vector<std::string>{"REWARDED:displayFailed:AdNotReady"});
    EXPECT_FALSE(client.IsShowing());
}

TEST_F(MediationFixture, RewardedWatchedToEndPaysRewardBeforeHidden) {
    client.Script(AdFormat::Rewarded).revenue = 0.25;
    LoadNow(AdFormat::Rewarded, "reward");
    // The loaded event is dropped here so that the comparison below holds the show alone.
    seen.clear();
    client.ShowAd(AdFormat::Rewarded, "reward");
    Run(client.Script(AdFormat::Rewarded).watchSeconds + 0.1f);
    EXPECT_EQ(seen, (std::vector<std::string>{"REWARDED:displayed", "REWARDED:revenue:0.250", "REWARDED:reward",
                                              "REWARDED:hidden"}));
    EXPECT_FALSE(client.IsShowing());
}

TEST_F(MediationFixture, ViewerWhoClosesEarlyGetsNoReward) {
    // Revenue belongs to the display and is still reported; only the reward depends on watching to
    // the end.
    client.Script(AdFormat::Rewarded).watchToEnd = false;
    LoadNow(AdFormat::Rewarded, "reward");
    seen.clear();
    client.ShowAd(AdFormat::Rewarded, "reward");
    Run(client.Script(AdFormat::Rewarded).watchSeconds + 0.1f);
    EXPECT_EQ(seen, (std::vector<std::string>{"REWARDED:displayed", "REWARDED:revenue:0.002", "REWARDED:hidden"}));
}

TEST_F(MediationFixture, ScriptedLoadOutcomesComeFirstThenTheDefault) {
    es::AdScript& s = client.Script(AdFormat::Interstitial);
    // The list is used up one entry per load: the first request fails, the second succeeds, and
    // the third finds the list empty and falls back to fills, which is false. Both failures carry
    // loadError.
    s.nextLoads = {false, true};
    s.fills = false;
    s.loadError = es::AdErrorCode::NetworkTimeout;
    LoadNow(AdFormat::Interstitial, "inter");
    LoadNow(AdFormat::Interstitial, "inter");
    client.ShowAd(AdFormat::Interstitial, "inter");
    // Ends the advert at once instead of waiting out watchSeconds. The events of the show are
    // still delivered by the Run that follows.
    client.FinishShowing(true);
    Run(0.1f);
    LoadNow(AdFormat::Interstitial, "inter");
    EXPECT_EQ(seen, (std::vector<std::string>{"INTER:loadFailed:NetworkTimeout", "INTER:loaded", "INTER:displayed",
                                              "INTER:revenue:0.002", "INTER:hidden",
                                              "INTER:loadFailed:NetworkTimeout"}));
    // Failed loads count as requests too.
    EXPECT_EQ(client.Stats(AdFormat::Interstitial, "inter").loadRequests, 3);
}

TEST_F(MediationFixture, ASecondFullScreenAdvertWaitsItsTurn) {
    LoadNow(AdFormat::Interstitial, "inter");
    LoadNow(AdFormat::AppOpen, "open");
    seen.clear();
    // No frame runs between the two calls, so the client must count as showing from the moment
    // ShowAd returns, not from the displayed event.
    client.ShowAd(AdFormat::Interstitial, "inter");
    client.ShowAd(AdFormat::AppOpen, "open");
    Run(0.1f);
    EXPECT_EQ(seen.back(), "APPOPEN:displayFailed:FullscreenAdAlreadyShowing");
    EXPECT_TRUE(client.IsAdReady(AdFormat::AppOpen, "open")) << "the refused advert stays loaded";
}

TEST_F(MediationFixture, ScriptedDisplayFailureUsesUpTheAdvert) {
    // This setting leaves loading alone: the advert loads normally and fails only when shown.
    client.Script(AdFormat::Interstitial).displayFails = true;
    LoadNow(AdFormat::Interstitial, "inter");
    seen.clear();
    client.ShowAd(AdFormat::Interstitial, "inter");
    Run(0.1f);
    EXPECT_EQ(seen, std::vector<std::string>{"INTER:displayFailed:DisplayFailed"});
    EXPECT_FALSE(client.IsAdReady(AdFormat::Interstitial, "inter"));
}

TEST_F(MediationFixture, InitialisingTwiceTellsEachListenerOnce) {
    int first = 0, second = 0;
    client.OnSdkInitialized(this, [&](const es::SdkConfiguration&) { ++first; });
    client.InitializeSdk();
    client.InitializeSdk();
    Run(1.0f);
    // The SDK is already up when this listener is added. It must still hear of it once, while the
    // first listener, registered under the same owner, must not be told again.
    client.OnSdkInitialized(this, [&](const es::SdkConfiguration&) { ++second; });
    client.InitializeSdk();
    Run(1.0f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(client.IsInitialized());
}

TEST_F(MediationFixture, ListenersOfADestroyedObjectAreSkipped) {
    auto& obj = world.CreateObject("listener");
    // An empty component is enough to give the handler an owner whose lifetime the world controls.
    struct Probe : engine::Component {};
    Probe* probe = obj.AddComponent<Probe>();
    int calls = 0;
    client.Events(AdFormat::Interstitial).loaded.Add(probe, [&](const std::string&, const es::AdInfo&) { ++calls; });
    engine::Destroy(&obj);
    // A frame passes first, so that the object is gone before the load event is raised.
    world.Frame(0.016f);
    LoadNow(AdFormat::Interstitial, "inter");
    EXPECT_EQ(calls, 0);
}

TEST_F(MediationFixture, BannerIsCreatedHiddenAndKeepsItsColour) {
    // No LoadAd is needed: creating the banner also requests its advert.
    client.CreateBanner("banner", es::BannerPosition::BottomCenter);
    client.SetBannerBackgroundColor("banner", engine::Color::Black());
    Run(1.0f);
    EXPECT_EQ(seen, std::vector<std::string>{"BANNER:loaded"});
    EXPECT_FALSE(client.IsBannerVisible("banner"));
    EXPECT_EQ(client.BannerBackground("banner"), engine::Color::Black());
    // Shown and hidden again before a frame has run, the banner ends up invisible, yet the revenue
    // of that showing is still reported.
    client.ShowBanner("banner");
    client.HideBanner("banner");
    Run(0.1f);
    EXPECT_FALSE(client.IsBannerVisible("banner"));
    EXPECT_EQ(seen.back(), "BANNER:revenue:0.002");
}

TEST_F(MediationFixture, OverlayClosesOnlyAfterItsCountdownAndCountsAsWatched) {
    es::AdvertOverlay overlay(client, 3.0f);
    client.SetPresenter(&overlay);
    // The overlay counts down as a system of the world, so without this line its close button
    // would never appear.
    world.AddSystem(&overlay);
    LoadNow(AdFormat::Rewarded, "reward");
    seen.clear();
    client.ShowAd(AdFormat::Rewarded, "reward");
    ASSERT_TRUE(overlay.open());
    ASSERT_NE(overlay.view(), nullptr);
    // The close button exists from the start and is merely inactive, so it can be looked up before
    // the countdown ends.
    engine::Transform* closeAt = overlay.view()->transform().Find("Close");
    ASSERT_NE(closeAt, nullptr);
    engine::GameObject* close = &closeAt->gameObject();
    EXPECT_TRUE(overlay.view()->activeSelf());
    EXPECT_EQ(overlay.view()->transform().Find("Title")->gameObject().GetComponent<engine::ui::Label>()->text,
              "Advertisement");
    EXPECT_EQ(overlay.closeCaption(), "Close in 3");
    EXPECT_FALSE(close->activeSelf());
    // During the countdown a press is refused and the advert stays open.
    EXPECT_FALSE(overlay.PressClose());
    // After 2.2 of 3 seconds 0.8 remain, and the caption rounds up to 1. The next full second
    // takes the total to 3.2, past the end of the countdown.
    Run(2.2f);
    EXPECT_EQ(overlay.closeCaption(), "Close in 1");
    EXPECT_TRUE(client.IsShowing()) << "a presented advert waits for its close button, not the script";
    Run(1.0f);
    ASSERT_TRUE(close->activeSelf());
    // Goes through the button itself, which also proves that its click is wired to the overlay.
    close->GetComponent<engine::ui::Button>()->Click();
    EXPECT_FALSE(overlay.view()->activeSelf());
    Run(0.1f);
    EXPECT_EQ(seen, (std::vector<std::string>{"REWARDED:displayed", "REWARDED:revenue:0.002", "REWARDED:reward",
                                              "REWARDED:hidden"}));
    // The overlay is a local and is destroyed before the fixture's world, which must not keep a
    // pointer to it.
    world.RemoveSystem(&overlay);
}

}  // namespace
