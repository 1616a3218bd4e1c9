// The analytics front: its start-up chain by dependency status, and its event calls.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/core/service_hooks.h"
#include "game/services/analytics/analytics_settings.h"
#include "game/services/analytics/analytics_front.h"
#include "services_fixture.h"

namespace {

using game::AnalyticsFront;

// Starts the front over the service fixture and collects its log lines, so the tests can judge by
// the log what leaves no other trace.
struct FrontFixture : ServicesFixture {
    std::vector<std::string> errors;
    std::vector<std::string> infos;
    engine::LogSink oldSink;

    void SetUp() override {
        // The settings are one shared object, so they are reset first and nothing set by an
        // earlier test carries over.
        game::AnalyticsSettings& s = game::AnalyticsSettings::Current();
        s = {};
        s.signUpMethod = "guest";
        // The types are spelled out because the values are read back by exact type: std::get with
        // int64_t throws if the count was stored as anything else.
        s.remoteConfigDefaults = {{"text", std::string("hello")}, {"count", int64_t{1}}, {"scale", 1.0}, {"flag", false}};
        // Only text is given by the service, so the other three keys must keep their defaults.
        WriteText(dir.File("service.json"), R"({"text": "from the service"})");
        // Info lines must pass the filter, or Logged() would find nothing.
        engine::SetMinLogLevel(engine::LogLevel::Info);
        // Only the Error level goes to errors; everything else, warnings included, lands in infos.
        oldSink = engine::SetLogSink([this](engine::LogLevel level, const std::string& line) {
            (level == engine::LogLevel::Error ? errors : infos).push_back(line);
        });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it must be taken out before the fixture is
        // destroyed.
        engine::SetLogSink(oldSink);
        engine::SetMinLogLevel(engine::LogLevel::Warning);
    }
    AnalyticsFront* StartFront() {
        auto* front = world.CreateObject("AnalyticsFront").AddComponent<AnalyticsFront>();
        // The start-up chain is asynchronous; a second of frames lets it finish before the caller
        // looks at the result.
        Run(1.0f);
        return front;
    }
    bool Logged(const std::string& part) const {
        for (const auto& l : infos)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(FrontFixture, AvailableServicesStartCollectionDefaultsAndAnActivatedFetch) {
    // Switched off beforehand, so that finding it on afterwards can only be the front's work.
    analytics.SetAnalyticsCollectionEnabled(false);
    AnalyticsFront* front = StartFront();
    EXPECT_EQ(front->dependencyStatus, es::DependencyStatus::Available);
    EXPECT_TRUE(analytics.collectionEnabled());
    EXPECT_EQ(analytics.userProperties().at(es::AnalyticsClient::kUserPropertySignUpMethod), "guest");
    ASSERT_EQ(remoteConfig.defaults().size(), 4u);
    EXPECT_EQ(std::get<int64_t>(remoteConfig.defaults().at("count")), 1);
    EXPECT_EQ(remoteConfig.serverReads(), 1);
    // The default is hello, so a fetch that was never activated would still show that.
    EXPECT_EQ(es::ConfigValueText(*remoteConfig.GetValue("text")), "from the service") << "fetched and activated";
    EXPECT_EQ(std::get<bool>(*remoteConfig.GetValue("flag")), false);
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrontFixture, UnavailableServicesSkipTheWholeChainWithAnErrorNamingTheStatus) {
    for (auto status : {es::DependencyStatus::UnavailableDisabled, es::DependencyStatus::UnavailableUpdating,
                        es::DependencyStatus::UnavailableOther}) {
        // The lines of the previous status are dropped, so that exactly one error per round can be
        // demanded.
        errors.clear();
        dependencies.answer = status;
        analytics.SetAnalyticsCollectionEnabled(false);
        AnalyticsFront* front = StartFront();
        EXPECT_EQ(front->dependencyStatus, status);
        EXPECT_FALSE(analytics.collectionEnabled());
        EXPECT_TRUE(analytics.userProperties().empty());
        EXPECT_TRUE(remoteConfig.defaults().empty());
        EXPECT_EQ(remoteConfig.serverReads(), 0);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(es::DependencyStatusName(status)), std::string::npos);
        // The front must go before the next round, because while one lives a new one is only a
        // copy and does not start the chain.
        engine::Destroy(&front->gameObject());
        Run(0.1f);
    }
}

TEST_F(FrontFixture, FailedCheckIsReportedNotThrown) {
    dependencies.failure = "platform services missing";
    AnalyticsFront* front = nullptr;
    EXPECT_NO_THROW(front = StartFront());
    // A check that fails outright gives no status of its own, so the front is expected to settle
    // on UnavailableOther and put the failure's text in its one error.
    EXPECT_EQ(front->dependencyStatus, es::DependencyStatus::UnavailableOther);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("platform services missing"), std::string::npos);
}

TEST_F(FrontFixture, FetchOutcomesAreLoggedAndOnlySuccessActivates) {
    struct Case {
        const char* name;
        es::LastFetchStatus status;
        es::FetchFailureReason reason;
        const char* line;  // empty: no status line
    } cases[] = {
        {"throttled", es::LastFetchStatus::Failure, es::FetchFailureReason::Throttled, "throttled until"},
        {"error", es::LastFetchStatus::Failure, es::FetchFailureReason::Error, "failed with an error"},
        {"unspecified", es::LastFetchStatus::Failure, es::FetchFailureReason::Unspecified, ""},
        {"pending", es::LastFetchStatus::Pending, es::FetchFailureReason::Unspecified, "still pending"},
    };
    AnalyticsFront* front = StartFront();
    remoteConfig.ActivateAsync();
    for (const Case& c : cases) {
        // Start-up has already fetched and activated once, so its lines are cleared before looking
        // for activated.
        infos.clear();
        // The outcome has to be scripted before the fetch is asked for, and anew for each case.
        remoteConfig.nextFetch = es::RemoteConfigClient::ScriptedFetch{es::TaskStatus::Faulted, c.status, c.reason};
        front->FetchRemoteSettings();
        Run(1.0f);
        EXPECT_TRUE(Logged("fetch failed")) << c.name;
        // An empty text marks the unspecified reason, for which no line beyond the general failure
        // is demanded.
        if (*c.line) {
            EXPECT_TRUE(Logged(c.line)) << c.name;
        }
        EXPECT_FALSE(Logged("activated")) << c.name;
        EXPECT_LE(infos.size(), 3u) << c.name;
    }
}

// Seven calls make five events: the lone parameter and the current screen are accepted but report
// nothing.
TEST_F(FrontFixture, EventCallsPassStraightThrough) {
    AnalyticsFront* front = StartFront();
    front->LogEventWithString(AnalyticsFront::SELECT_ITEM_PET);
    front->LogEventWithFloat("ratio", "value", 0.5f);
    // A negative level is passed on as it is, neither clamped nor refused.
    front->LogLevelStart(-1);
    front->LogLevelEnd(3);
    front->LogEventParameter("ignored", es::AnalyticsParameter::Integer("x", 1));
    front->LogCurrentScreen("a", "b");
    // Goes through the game's hook instead of the front, showing that a started front has
    // connected itself to it.
    game::ServiceHooks::LogEventWithString("through_the_hook");
    auto events = Reports("event");
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0]["name"], "select_item_PET");
    EXPECT_TRUE(events[0]["params"].empty());
    // 0.5 has an exact float form, so widening it to double loses nothing; a value like 0.1 would
    // not pass this comparison.
    EXPECT_DOUBLE_EQ(events[1]["params"][0]["value"].get<double>(), 0.5);
    EXPECT_EQ(events[2]["name"], es::AnalyticsClient::kEventLevelStart);
    EXPECT_EQ(events[2]["params"][0]["value"].get<int64_t>(), -1);
    // The end of a level is reported under the client's level-up event name.
    EXPECT_EQ(events[3]["name"], es::AnalyticsClient::kEventLevelUp);
    EXPECT_EQ(events[4]["name"], "through_the_hook");
}

TEST_F(FrontFixture, FailingClientLosesTheEventNotTheCaller) {
    AnalyticsFront* front = StartFront();
    // Just one event is made to fail, so the second call also shows that the front goes on working
    // after a failure.
    analytics.failNextEvents = 1;
    EXPECT_NO_THROW(front->LogEventWithString("lost"));
    front->LogEventWithString("kept");
    EXPECT_EQ(EventNames(), std::vector<std::string>{"kept"});
}

TEST_F(FrontFixture, OneFrontPerRunAndInstanceClearsWhenItGoes) {
    AnalyticsFront* first = StartFront();
    // The returned pointer is ignored, because the copy is removed again and must not be used.
    StartFront();
    EXPECT_EQ(AnalyticsFront::Instance.get(), first);
    EXPECT_EQ(remoteConfig.serverReads(), 1) << "the copy does not start the chain again";
    EXPECT_EQ(world.FindObjectsOfType<AnalyticsFront>().size(), 1u);
    engine::Destroy(&first->gameObject());
    Run(0.1f);
    EXPECT_FALSE(AnalyticsFront::Instance);
    // The hook has to be emptied along with Instance, or a later event would call into a destroyed
    // front.
    EXPECT_FALSE(game::ServiceHooks::LogEvent) << "the game's events stop reaching a front that is gone";
}

}  // namespace
