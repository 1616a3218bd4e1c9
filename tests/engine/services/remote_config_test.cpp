/*
 * Checks a remote configuration client whose service is a JSON file in a temporary folder. A value
 * passes through three stages: defaults set by the game, values fetched from the file, and values
 * made current by activation. Fetches answer through a callback as the world advances, while cache
 * age and the hourly limit follow a separate clock the test sets.
 */
#include "engine/services/remote_config.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "support/temp_folder.h"

namespace es = engine::services;

namespace {

struct RemoteConfigFixture : ::testing::Test {
    TempFolder dir;
    engine::World world;
    int64_t now = 1'700'000'000;
    std::string server = dir.File("server.json");
    // Built from server and reading now, so both are declared before it.
    es::RemoteConfigClient client{server, [this] { return now; }};
    std::vector<es::TaskStatus> answers;

    void Fetch(double cache) {
        client.FetchAsync(cache, [this](es::TaskStatus s) { answers.push_back(s); });
        // Runs just past the fetch time, so the answer is in answers when this returns.
        world.Advance(client.fetchSeconds + 0.1f, 0.05f);
    }
};

TEST_F(RemoteConfigFixture, DefaultsServeUntilAFetchIsActivated) {
    WriteText(server, R"({"greeting": "hi", "coins": 3})");
    client.SetDefaultsAsync({{"greeting", std::string("hello")}, {"coins", int64_t{1}}, {"ratio", 1.0}});
    EXPECT_EQ(es::ConfigValueText(*client.GetValue("greeting")), "hello");
    Fetch(0);
    ASSERT_EQ(answers, std::vector<es::TaskStatus>{es::TaskStatus::Completed});
    EXPECT_EQ(client.Info().lastFetchStatus, es::LastFetchStatus::Success);
    EXPECT_EQ(client.Info().fetchTime, now);
    EXPECT_EQ(es::ConfigValueText(*client.GetValue("greeting")), "hello") << "fetched values wait for activation";
    EXPECT_TRUE(client.ActivateAsync());
    EXPECT_EQ(es::ConfigValueText(*client.GetValue("greeting")), "hi");
    EXPECT_EQ(std::get<int64_t>(*client.GetValue("coins")), 3);
    EXPECT_EQ(std::get<double>(*client.GetValue("ratio")), 1.0) << "keys the service lacks keep their default";
    EXPECT_FALSE(client.GetValue("missing"));
}

TEST_F(RemoteConfigFixture, CacheTimeReusesAYoungFetchAndZeroAlwaysAsks) {
    WriteText(server, "{}");
    Fetch(0);
    now += 10;
    // The last fetch is 10 s old and 60 s are allowed, so no read of the service is made.
    Fetch(60);
    EXPECT_EQ(client.serverReads(), 1);
    Fetch(0);
    EXPECT_EQ(client.serverReads(), 2);
}

TEST_F(RemoteConfigFixture, TooManyFetchesInAnHourAreThrottled) {
    WriteText(server, "{}");
    // The fetches are a minute apart, so the oldest is the first to leave the one-hour window.
    // That is why throttling ends 3600 s after the first fetch and not after the refused one.
    for (int i = 0; i < client.fetchesPerHour; ++i, now += 60) Fetch(0);
    Fetch(0);
    EXPECT_EQ(answers.back(), es::TaskStatus::Faulted);
    EXPECT_EQ(client.Info().lastFetchStatus, es::LastFetchStatus::Failure);
    EXPECT_EQ(client.Info().lastFetchFailureReason, es::FetchFailureReason::Throttled);
    EXPECT_EQ(client.Info().throttledEndTime, 1'700'000'000 + 3600);
    now = 1'700'000'000 + 3600;
    Fetch(0);
    EXPECT_EQ(answers.back(), es::TaskStatus::Completed);
}

TEST_F(RemoteConfigFixture, UnreadableServiceFileIsAnError) {
    WriteText(server, "not json");
    Fetch(0);
    EXPECT_EQ(answers.back(), es::TaskStatus::Faulted);
    EXPECT_EQ(client.Info().lastFetchFailureReason, es::FetchFailureReason::Error);
    // No fetch has succeeded, so there is nothing to activate.
    EXPECT_FALSE(client.ActivateAsync());
}

}  // namespace
