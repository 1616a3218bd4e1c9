// Paid impressions: one attribution record, then one analytics event of six parameters.
#include <gtest/gtest.h>

#include <limits>

#include "ads_fixture.h"
#include "game/services/ads/app_open_ads.h"
#include "game/services/ads/revenue_reports.h"

namespace {

using es::AdFormat;

// Shows and closes one advert of each full-screen format and checks what reaches the attribution
// and analytics services, whose reports collect in one ordered list. The revenue is scripted
// before the adverts start, with a different amount for each format so that a mixed-up report is
// noticed. Later tests make one service fail or pass in unusable amounts, and check that the other
// report and the game carry on.
struct RevenueFixture : AdsFixture {
    void SetUp() override {
        mediation.Script(AdFormat::Interstitial).revenue = 0.5;
        mediation.Script(AdFormat::Rewarded).revenue = 0.25;
        mediation.Script(AdFormat::AppOpen).revenue = 0.0;
        world.CreateObject("AppOpenAds").AddComponent<game::AppOpenAds>();
        StartAds();
    }
    void ShowAndClose(AdFormat f) {
        // App-open adverts go through their own component, the other two formats through the
        // advert manager.
        if (f == AdFormat::AppOpen) game::AppOpenAds::Instance->ShowAdIfReady();
        else if (f == AdFormat::Rewarded) ads->ShowVideoReward([](bool) {});
        else ads->showInterstitial();
        Run(0.1f);
        mediation.FinishShowing(true);
        Run(0.1f);
    }
};

TEST_F(RevenueFixture, EachPaidFullScreenImpressionIsReportedTwiceInOrder) {
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) ShowAndClose(f);

    std::vector<nlohmann::json> paid;
    // Showing and closing adverts can log other events too, so only the two kinds under test are
    // kept. Order is preserved, which puts format i at positions 2i and 2i + 1.
    for (const auto& r : reports.recent())
        if (r["kind"] == "ad_revenue" || (r["kind"] == "event" && r["name"] == game::kAdImpressionEvent)) paid.push_back(r);
    ASSERT_EQ(paid.size(), 6u);
    const char* formats[] = {"INTER", "REWARDED", "APPOPEN"};
    const double revenue[] = {0.5, 0.25, 0.0};
    for (int i = 0; i < 3; ++i) {
        const nlohmann::json& record = paid[2 * i];
        const nlohmann::json& event = paid[2 * i + 1];
        EXPECT_EQ(record["kind"], "ad_revenue") << "the attribution record comes first";
        EXPECT_EQ(record["source"], "source");
        EXPECT_EQ(record["currency"], "EUR");
        EXPECT_EQ(record["revenue"].get<double>(), revenue[i]);
        EXPECT_EQ(record["network"], mediation.Script(AdFormat::Interstitial).network);
        const nlohmann::json& p = event["params"];
        ASSERT_EQ(p.size(), 6u);
        EXPECT_EQ(p[0]["value"], "mediation");
        EXPECT_EQ(p[1]["value"], record["network"]);
        EXPECT_EQ(p[2]["value"], record["ad_unit"]);
        EXPECT_EQ(p[3]["value"], formats[i]);
        // The app-open revenue of 0.0 must still be reported, and as a floating-point value, not
        // as the integer 0.
        EXPECT_TRUE(p[4]["value"].is_number_float());
        EXPECT_EQ(p[4]["value"].get<double>(), revenue[i]);
        EXPECT_EQ(p[5]["value"], "EUR");
    }
}

TEST_F(RevenueFixture, BannerImpressionsAreNotReported) {
    mediation.ShowBanner(game::AdsSettings::Current().bannerUnit);
    Run(0.1f);
    EXPECT_TRUE(Reports("ad_revenue").empty());
}

TEST_F(RevenueFixture, UnusableRevenueIsNotReportedAtAll) {
    // Every ordered comparison with NaN is false, so a check for negative amounts alone would let
    // it through.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), -1.0}) {
        es::AdInfo info{"unit", "INTER", "net", "", bad};
        game::ReportPaidImpression(info, game::AdsSettings::Current());
    }
    EXPECT_TRUE(reports.recent().empty());
}

TEST_F(RevenueFixture, FailingAttributionDoesNotLoseTheAnalyticsReport) {
    attribution.failNextRecords = 1;
    ShowAndClose(AdFormat::Interstitial);
    // The only attribution record failed, so an event found below shows that the analytics report
    // does not depend on it.
    EXPECT_TRUE(Reports("ad_revenue").empty());
    ASSERT_FALSE(Reports("event").empty());
    EXPECT_EQ(Reports("event")[0]["name"], game::kAdImpressionEvent);
}

TEST_F(RevenueFixture, FailingAnalyticsIsDroppedAndTheGameGoesOn) {
    analytics.failNextEvents = 1;
    EXPECT_NO_THROW(ShowAndClose(AdFormat::Interstitial));
    EXPECT_EQ(Reports("ad_revenue").size(), 1u);
    // The flag is back to true, so the close did its work although the analytics call had failed.
    EXPECT_TRUE(root->isAppOpenAdAllowed);
}

}  // namespace
