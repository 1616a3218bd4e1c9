// Analytics events, user properties and ad-revenue records reaching the report log.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/services/analytics_client.h"
#include "engine/services/attribution_client.h"
#include "support/temp_folder.h"

namespace es = engine::services;

TEST(Reports, EventsAndRecordsAreOneJsonLineEachInOrder) {
    TempFolder dir;
    // The folder sub is not created here, so the log has to make it.
    const std::string file = dir.File("sub/reports.jsonl");
    {
        // The clients write through this log and are declared after it, so they are destroyed
        // first. The block ends before the file is read, so everything written must have reached
        // it by then.
        es::ReportLog log(file);
        es::AnalyticsClient analytics(log);
        es::AttributionClient attribution(log);
        analytics.SetUserProperty(es::AnalyticsClient::kUserPropertySignUpMethod, "guest");
        analytics.LogEvent("plain");
        analytics.LogEvent("with_number", "ratio", 0.5);
        analytics.LogEvent(es::AnalyticsClient::kEventLevelStart,
                           {es::AnalyticsParameter::Integer(es::AnalyticsClient::kParameterLevel, -1),
                            es::AnalyticsParameter::Text("mode", "campaign")});
        es::AdRevenueRecord r("mediation");
        // Zero is a valid amount and must not be treated as a missing one.
        r.SetRevenue(0.0, "USD");
        r.network = "net";
        attribution.TrackAdRevenue(r);
    }
    auto lines = ReadJsonLines(file);
    // One user property, three events and one revenue record, in the order of the calls.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["kind"], "user_property");
    EXPECT_EQ(lines[1]["name"], "plain");
    EXPECT_TRUE(lines[1]["params"].empty());
    EXPECT_EQ(lines[2]["params"][0]["name"], "ratio");
    EXPECT_DOUBLE_EQ(lines[2]["params"][0]["value"].get<double>(), 0.5);
    EXPECT_EQ(lines[3]["params"][0]["name"], "level");
    // An integer parameter must stay an integer in the JSON; -1 written as -1.0 would fail here.
    EXPECT_TRUE(lines[3]["params"][0]["value"].is_number_integer());
    EXPECT_EQ(lines[3]["params"][0]["value"].get<int>(), -1);
    EXPECT_EQ(lines[3]["params"][1]["value"], "campaign") << "parameters keep their order";
    EXPECT_EQ(lines[4]["kind"], "ad_revenue");
    EXPECT_EQ(lines[4]["revenue"].get<double>(), 0.0) << "a revenue of zero is still reported";
    EXPECT_TRUE(lines[4].contains("ts"));
}

TEST(Reports, CollectionOffDropsEventsAndNamelessEventsAreRefused) {
    // Without a path the entries can still be examined through recent().
    es::ReportLog log;
    es::AnalyticsClient analytics(log);
    analytics.SetAnalyticsCollectionEnabled(false);
    analytics.LogEvent("lost");
    // Refused for its empty name before it can count as dropped: two calls are made while
    // collection is off, but eventsDropped ends at 1.
    analytics.LogEvent("");
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.LogEvent("kept");
    EXPECT_EQ(analytics.eventsDropped(), 1);
    EXPECT_EQ(analytics.eventsLogged(), 1);
    EXPECT_EQ(log.recent().back()["name"], "kept");
}

TEST(Reports, ScriptedTransportFailuresThrowOnce) {
    es::ReportLog log;
    es::AnalyticsClient analytics(log);
    es::AttributionClient attribution(log);
    // Each client has its own count of failures to come. A failing call uses one up, so the same
    // call succeeds the second time.
    analytics.failNextEvents = 1;
    attribution.failNextRecords = 1;
    EXPECT_THROW(analytics.LogEvent("x"), es::AnalyticsError);
    EXPECT_NO_THROW(analytics.LogEvent("x"));
    // The record is reused after the exception, so a failed call must leave it fit to send again.
    es::AdRevenueRecord r("s");
    EXPECT_THROW(attribution.TrackAdRevenue(r), es::AttributionError);
    EXPECT_NO_THROW(attribution.TrackAdRevenue(r));
}

TEST(Reports, AttributionRefusesRevenueThatIsNotAnAmount) {
    es::ReportLog log;
    es::AttributionClient attribution(log);
    // NaN compares false with everything, so a plain test for less than zero would let it through,
    // and infinity as well. Both need a check of their own.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), -0.01, std::numeric_limits<double>::infinity()}) {
        es::AdRevenueRecord r("s");
        r.SetRevenue(bad, "USD");
        EXPECT_THROW(attribution.TrackAdRevenue(r), es::AttributionError) << bad;
    }
    // A refused record is neither counted nor logged, so the amount must be checked before
    // anything is written.
    EXPECT_EQ(attribution.recordsTracked(), 0);
    EXPECT_TRUE(log.recent().empty());
}
