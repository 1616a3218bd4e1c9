// Interstitials: adverts on, loaded and the cap open, or nothing is shown; load retries; the
// resume-app advert.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "game/core/game_controller.h"
#include "game/services/analytics/analytics_front.h"

namespace {

using es::AdFormat;

// Checks the interstitial path of the advert manager: when an advert is shown or requested, what
// its close or failure changes, and how the resume advert handles its overlay. SetUp creates the
// match board and the analytics front before the adverts start, because closing an advert reaches
// both. Tests set the root flags and the mediation script, call the manager, then let game time
// run so that loads, closes and failures arrive. The last tests use the plain AdsFixture, where
// each test calls StartAds itself.
struct InterstitialFixture : AdsFixture {
    game::GameController* board = nullptr;
    void SetUp() override {
        board = world.CreateObject("GameController").AddComponent<game::GameController>();
        world.CreateObject("AnalyticsFront").AddComponent<game::AnalyticsFront>();
        StartAds();
    }
    int Shows() const { return Stats(AdFormat::Interstitial).shows; }
    int Requests() const { return Stats(AdFormat::Interstitial).loadRequests; }
};

TEST_F(InterstitialFixture, ShownOnlyWithAdvertsOnLoadedAndCapOpen) {
    struct Case {
        const char* name;
        bool adsOn, loaded, capOpen;
        int shows, newRequests;
    } cases[] = {
        {"adverts off", false, true, true, 0, 0},
        {"not loaded, cap open", true, false, true, 0, 1},
        {"not loaded, cap closed", true, false, false, 0, 1},
        {"loaded, cap closed", true, true, false, 0, 0},
        {"loaded, cap open", true, true, true, 1, 0},
    };
    const std::string& unit = game::AdsSettings::Current().interstitialUnit;
    for (const Case& c : cases) {
        // The cases share one fixture, so an advert left over from the case before is used up here
        // when this one needs none loaded.
        if (mediation.IsAdReady(AdFormat::Interstitial, unit) && !c.loaded) {
            mediation.ShowAd(AdFormat::Interstitial, unit);
            mediation.FinishShowing(true);
        }
        mediation.Script(AdFormat::Interstitial).fills = c.loaded;
        ads->LoadInter();
        Run(2.0f);
        // Proves the preparation worked: failed loads leave the count above zero, while a
        // successful load leaves it at zero.
        ASSERT_EQ(ads->countLoadInterstitial > 0, !c.loaded) << c.name;
        // Zeroed by hand so that failures from the preparation do not carry over into the call
        // being measured.
        ads->countLoadInterstitial = 0;
        root->isShowAds = c.adsOn;
        root->isCapInter = c.capOpen;
        root->isAppOpenAdAllowed = true;
        const int shows = Shows(), requests = Requests();
        ads->showInterstitial();
        EXPECT_EQ(Shows() - shows, c.shows) << c.name;
        EXPECT_EQ(Requests() - requests, c.newRequests) << c.name;
        // Read while the advert is still up, since nothing in this loop closes it after the
        // measured call. The flag was set to true just before, so false can only come from
        // showInterstitial.
        EXPECT_EQ(root->isAppOpenAdAllowed, c.shows == 0) << c.name << ": app-open adverts paused while it is up";
        // Adverts go back on because the next round calls LoadInter before it sets its own switch.
        root->isShowAds = true;
    }
}

TEST_F(InterstitialFixture, ClosingClosesTheCapFor88SecondsAllowsAppOpenAndLogsTheEvent) {
    ASSERT_TRUE(root->isCapInter) << "the match board opens the cap when it starts";
    ads->showInterstitial();
    EXPECT_FALSE(root->isAppOpenAdAllowed);
    mediation.FinishShowing(true);
    Run(0.1f);
    EXPECT_FALSE(root->isCapInter);
    EXPECT_TRUE(root->isAppOpenAdAllowed);
    EXPECT_EQ(EventNames().back(), game::AnalyticsFront::INTERSTITIAL_ADS);

    const int requests = Requests();
    ads->showInterstitial();
    EXPECT_EQ(Shows(), 1) << "nothing is shown while the cap is closed";
    // The cap closed about 0.1 seconds earlier, so this reaches about 86.1 of the 88 seconds and
    // the next 2 seconds reach 88.1, just past the opening.
    Run(86.0f);
    EXPECT_FALSE(root->isCapInter);
    Run(2.0f);
    EXPECT_TRUE(root->isCapInter);
    // One request comes from the refused showInterstitial, which had nothing loaded, and the other
    // from the cap opening.
    EXPECT_EQ(Requests(), requests + 2) << "the cap asked for the next interstitial as it opened";
    // Gives the request made by the opening cap time to fill before the second show.
    Run(1.0f);
    ads->showInterstitial();
    EXPECT_EQ(Shows(), 2);
}

TEST_F(InterstitialFixture, ClosingWithoutMatchBoardOrAnalyticsStillAllowsAppOpen) {
    // Both objects go before the advert is shown, so the close has no cap to start and no event to
    // log, yet must still set the app-open flag.
    engine::Destroy(&board->gameObject());
    engine::Destroy(&game::AnalyticsFront::Instance->gameObject());
    Run(0.1f);
    ads->showInterstitial();
    mediation.FinishShowing(true);
    Run(0.1f);
    EXPECT_TRUE(root->isAppOpenAdAllowed);
    for (const std::string& name : EventNames()) EXPECT_NE(name, game::AnalyticsFront::INTERSTITIAL_ADS);
}

TEST_F(InterstitialFixture, DisplayFailureAllowsAppOpenAgain) {
    mediation.Script(AdFormat::Interstitial).displayFails = true;
    ads->showInterstitial();
    // The flag drops as soon as the show is asked for, before the outcome is known. A failed
    // display brings no close, so the failure itself has to raise the flag again.
    EXPECT_FALSE(root->isAppOpenAdAllowed);
    Run(0.1f);
    EXPECT_TRUE(root->isAppOpenAdAllowed);
}

TEST_F(InterstitialFixture, OneFailureIsRetriedAtOnceThenRequestsWait) {
    mediation.FinishShowing(true);
    ads->showInterstitial();  // uses up the loaded one
    mediation.FinishShowing(true);
    Run(0.2f);
    mediation.Script(AdFormat::Interstitial).fills = false;
    const int before = Requests();
    ads->LoadInter();
    Run(5.0f);
    // The request fails and is retried at once, and the retry fails too, which takes the count to
    // 2. No third request follows in the remaining seconds.
    EXPECT_EQ(Requests() - before, 2) << "the request and exactly one retry";
    EXPECT_EQ(ads->countLoadInterstitial, 2);
    mediation.Script(AdFormat::Interstitial).fills = true;
    // A direct LoadInter call still sends a request with the count at 2.
    ads->LoadInter();
    Run(1.0f);
    EXPECT_EQ(ads->countLoadInterstitial, 0) << "a success resets the count";
}

TEST_F(InterstitialFixture, ResumeAdvertShowsTheUnitItCheckedAndClearsItsOverlay) {
    ads->showInterstitialFocus();
    EXPECT_TRUE(resume->activeSelf());
    // The overlay is up as soon as the call returns, and the advert follows within these 0.6
    // seconds.
    Run(0.6f);
    ASSERT_EQ(mediation.ShowingFormat(), AdFormat::Interstitial);
    EXPECT_EQ(Shows(), 1);
    EXPECT_TRUE(resume->activeSelf());
    mediation.FinishShowing(true);
    Run(0.1f);
    EXPECT_FALSE(resume->activeSelf()) << "the overlay goes when the advert closes";
}

TEST_F(InterstitialFixture, ResumeAdvertOverlayGoesOnDisplayFailure) {
    mediation.Script(AdFormat::Interstitial).displayFails = true;
    ads->showInterstitialFocus();
    ASSERT_TRUE(resume->activeSelf()) << "the overlay covers the screen while the advert is asked for";
    Run(1.0f);
    EXPECT_EQ(Stats(AdFormat::Interstitial).displayFailures, 1) << "the advert was tried and failed";
    EXPECT_FALSE(resume->activeSelf());
}

TEST_F(InterstitialFixture, ResumeAdvertOfflineOnlyHidesTheOverlay) {
    // Raised by hand, so the later check shows that the offline call took it down.
    resume->SetActive(true);
    SetOnline(false);
    const int requests = Requests();
    ads->showInterstitialFocus();
    Run(1.0f);
    EXPECT_FALSE(resume->activeSelf());
    EXPECT_EQ(Requests(), requests);
    EXPECT_EQ(Shows(), 0);
}

TEST_F(InterstitialFixture, ResumeAdvertWithNothingLoadedRequestsOne) {
    ads->showInterstitial();
    mediation.FinishShowing(true);
    Run(0.1f);
    const int requests = Requests();
    ads->showInterstitialFocus();
    // Checked without running any time: with nothing loaded, the overlay is not up when the call
    // returns.
    EXPECT_FALSE(resume->activeSelf());
    EXPECT_EQ(Requests(), requests + 1);
}

TEST_F(AdsFixture, AdvertsOffLoadNothingAtStart) {
    // Has to be set before StartAds, which is why this test does not use InterstitialFixture,
    // whose SetUp has already started the adverts.
    root->isShowAds = false;
    StartAds();
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
        EXPECT_EQ(Stats(f).loadRequests, 0) << es::AdFormatLabel(f);
    EXPECT_TRUE(mediation.IsInitialized()) << "the client still starts";
}

TEST_F(AdsFixture, BannerIsCreatedBlackAndHiddenOnlyWhenFocusReturnsOffline) {
    StartAds();
    const std::string& unit = game::AdsSettings::Current().bannerUnit;
    EXPECT_EQ(mediation.BannerBackground(unit), engine::Color::Black());
    mediation.ShowBanner(unit);
    ads->OnApplicationFocus(true);
    EXPECT_TRUE(mediation.IsBannerVisible(unit)) << "online: nothing changes";
    SetOnline(false);
    ads->OnApplicationFocus(false);
    EXPECT_TRUE(mediation.IsBannerVisible(unit)) << "losing focus does nothing";
    // Only this combination, focus gained while offline, hides the banner. The two calls before it
    // each lack one half of the condition.
    ads->OnApplicationFocus(true);
    EXPECT_FALSE(mediation.IsBannerVisible(unit));
}

TEST_F(AdsFixture, ASecondManagerRemovesItselfAndTheFirstKeepsItsState) {
    StartAds();
    game::AdsManager* first = ads;
    // A marker value: if the second manager replaced or reset the first, the count would no longer
    // be 7.
    first->countLoadInterstitial = 7;
    StartAds(false);
    // Gives the second manager time to be removed before the managers in the world are counted.
    Run(0.1f);
    EXPECT_EQ(game::AdsManager::Instance.get(), first);
    EXPECT_EQ(first->countLoadInterstitial, 7);
    EXPECT_EQ(world.FindObjectsOfType<game::AdsManager>().size(), 1u);
}

}  // namespace
