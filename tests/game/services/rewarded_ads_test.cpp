// Rewarded adverts: what the reward callback hears, and when.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/core/log.h"
#include "game/services/analytics/analytics_front.h"

namespace {

// One row of the rewarded-advert table: what the player and the mediation client do, and which
// answers the callback should hear. The test scripts the client from the row, starts the adverts,
// asks for a reward and lets more time pass than the wait can take. An empty answer list means
// that the callback is never called, which differs from hearing false. The tests after the table
// cover the length of the wait, a request replaced by a newer one, and the order of callback and
// analytics event.
struct RewardCase {
    const char* name;
    bool adsOn = true;
    bool online = true;
    bool readyAtCall = true;
    bool readyDuringWait = false;
    bool watchToEnd = true;
    bool pressClose = false;
    bool displayFails = false;
    std::vector<bool> answers = {};
};

class RewardOutcomes : public AdsFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardOutcomes, CallbackHearsAtMostOneAnswer) {
    const RewardCase& c = GetParam();
    root->isShowAds = c.adsOn;
    SetOnline(c.online);
    es::AdScript& script = mediation.Script(es::AdFormat::Rewarded);
    script.fills = c.readyAtCall || c.readyDuringWait;
    // The queued result applies to the start-up load only, and later loads follow the fill
    // setting. That is how an advert can become ready during the wait.
    if (!c.readyAtCall) script.nextLoads = {false};  // the start-up request finds nothing
    script.watchToEnd = c.watchToEnd;
    script.displayFails = c.displayFails;
    StartAds();
    // Confirms that the start state matches the row before the request is made.
    ASSERT_EQ(ads->isAvailableVideo(), c.adsOn && c.readyAtCall);
    const int requestsBefore = Stats(es::AdFormat::Rewarded).loadRequests;

    std::vector<bool> answers;
    ads->ShowVideoReward([&](bool earned) { answers.push_back(earned); });
    if (c.pressClose) {
        // One second is well inside the five-second wait, so the overlay must still be up when its
        // close button is pressed.
        Run(1.0f);
        EXPECT_TRUE(loading->activeSelf());
        ads->OnCloseLoadingButton();
    }
    Run(10.0f);
    // Only a wait that runs out answers false. Closing the advert early, closing the overlay,
    // being offline or failing to display gives no answer at all.
    EXPECT_EQ(answers, c.answers);
    EXPECT_FALSE(loading->activeSelf()) << "the waiting overlay never stays up";
    EXPECT_TRUE(root->isAppOpenAdAllowed) << "app-open adverts are allowed again once the request is over";
    if (!c.adsOn) {
        EXPECT_EQ(Stats(es::AdFormat::Rewarded).loadRequests, 0) << "adverts off: nothing is loaded";
    }
    if (c.displayFails) {
        EXPECT_GT(Stats(es::AdFormat::Rewarded).loadRequests, requestsBefore);
    }

    // A reward earned later, by any advert, never reaches this finished request.
    script = {};
    script.loadSeconds = 0.1f;
    mediation.LoadAd(es::AdFormat::Rewarded, game::AdsSettings::Current().rewardedUnit);
    Run(0.5f);
    // Shown directly through the mediation client without a request to the manager, so a callback
    // left over from the finished request would add a second answer here.
    mediation.ShowAd(es::AdFormat::Rewarded, game::AdsSettings::Current().rewardedUnit);
    Run(5.0f);
    EXPECT_EQ(answers, c.answers);
}

// The row names become test names, and GoogleTest accepts only letters, digits and underscores
// there, so a name must have no spaces and must not repeat.
INSTANTIATE_TEST_SUITE_P(
    Table, RewardOutcomes,
    ::testing::Values(RewardCase{.name = "AdvertsOff", .adsOn = false},
                      RewardCase{.name = "Offline", .online = false},
                      RewardCase{.name = "ReadyAndWatched", .answers = {true}},
                      RewardCase{.name = "ReadyClosedEarly", .watchToEnd = false},
                      RewardCase{.name = "ReadyDuringWaitAndWatched", .readyAtCall = false, .readyDuringWait = true,
                                 .answers = {true}},
                      RewardCase{.name = "ReadyDuringWaitClosedEarly", .readyAtCall = false,
                                 .readyDuringWait = true, .watchToEnd = false},
                      RewardCase{.name = "NeverReady", .readyAtCall = false, .answers = {false}},
                      RewardCase{.name = "OverlayClosed", .readyAtCall = false, .pressClose = true},
                      RewardCase{.name = "DisplayFails", .displayFails = true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, OfflineRequestLeavesAppOpenFlagAlone) {
    StartAds();
    // Lowered by hand, so the test would notice an offline request that raises the flag on its way
    // out. Such a request must not keep the callback either.
    root->isAppOpenAdAllowed = false;
    SetOnline(false);
    ads->ShowVideoReward([](bool) {});
    EXPECT_FALSE(root->isAppOpenAdAllowed);
    EXPECT_FALSE(ads->onComplete);
}

class RewardWaitBudget : public AdsFixture, public ::testing::WithParamInterface<float> {};

TEST_P(RewardWaitBudget, IsFiveSecondsOfGameTimeAtAnyFrameRate) {
    mediation.Script(es::AdFormat::Rewarded).fills = false;
    StartAds();
    int lines = 0;
    engine::SetMinLogLevel(engine::LogLevel::Debug);
    auto old = engine::SetLogSink([&](engine::LogLevel, const std::string&) { ++lines; });
    const double start = world.clock().time;
    // Stays at -1 if the callback never runs, which then fails the comparison below.
    double answeredAt = -1;
    ads->ShowVideoReward([&](bool earned) {
        EXPECT_FALSE(earned);
        answeredAt = world.clock().time - start;
    });
    Run(8.0f, GetParam());
    // The old sink goes back before the test ends, because the replacement refers to a local
    // counter.
    engine::SetLogSink(old);
    engine::SetMinLogLevel(engine::LogLevel::Warning);
    // The wait can end only on a frame, so one frame of error is allowed, plus a millisecond for
    // rounding. At 20 frames per second that is 0.051 seconds.
    EXPECT_NEAR(answeredAt, game::AdsManager::kRewardWaitSeconds, GetParam() + 1e-3);
    // At 144 frames per second the 8 seconds hold about 1150 frames, so even one line per frame
    // would go far beyond this limit.
    EXPECT_LT(lines, 10) << "the wait does not log every frame";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RewardWaitBudget, ::testing::Values(1.0f / 20, 1.0f / 30, 1.0f / 60, 1.0f / 144));

TEST_F(AdsFixture, AdvertReadyAsTheBudgetEndsIsAnsweredOnce) {
    es::AdScript& script = mediation.Script(es::AdFormat::Rewarded);
    script.nextLoads = {false};
    StartAds();
    // The load finishes just before, at or just after the five-second limit. Either the advert or
    // the end of the wait may win, but the callback must not hear from both.
    for (float late : {4.98f, 5.0f, 5.02f}) {
        script.loadSeconds = late;
        std::vector<bool> answers;
        ads->ShowVideoReward([&](bool earned) { answers.push_back(earned); });
        Run(12.0f);
        EXPECT_LE(answers.size(), 1u) << late;
        if (Stats(es::AdFormat::Rewarded).shows > 0) {
            EXPECT_EQ(answers, std::vector<bool>{true}) << late;
        }
        Run(1.0f);
        mediation.FinishShowing(false);
        Run(1.0f);
    }
}

TEST_F(AdsFixture, NewerRequestReplacesTheOlderAndRestartsTheWait) {
    mediation.Script(es::AdFormat::Rewarded).fills = false;
    StartAds();
    std::vector<std::string> heard;
    ads->ShowVideoReward([&](bool e) { heard.push_back(std::string("first:") + (e ? "yes" : "no")); });
    Run(3.0f);
    ads->ShowVideoReward([&](bool e) { heard.push_back(std::string("second:") + (e ? "yes" : "no")); });
    // Six seconds have now passed since the first request, more than its wait, but only three
    // since the second.
    Run(3.0f);
    EXPECT_TRUE(heard.empty()) << "the wait started again with the second request";
    Run(2.5f);
    // The second wait has now run 5.5 seconds and ended. The replaced callback hears nothing, not
    // even false.
    EXPECT_EQ(heard, std::vector<std::string>{"second:no"});
}

TEST_F(AdsFixture, RewardLogsTheRewardEventAfterTheCallback) {
    world.CreateObject("AnalyticsFront").AddComponent<game::AnalyticsFront>();
    StartAds();
    auto rewardEvents = [this] {
        int n = 0;
        // Searching backwards from position 0 can match only at the start, so this counts the
        // names that begin with the reward event's name.
        for (const std::string& name : EventNames()) n += name.rfind(game::AnalyticsFront::REWARD_ADS, 0) == 0;
        return n;
    };
    // Starts at -1, so a 0 later proves both that the callback ran and that no reward event had
    // been logged by then.
    int atCallback = -1;
    ads->ShowVideoReward([&](bool) { atCallback = rewardEvents(); });
    Run(5.0f);
    EXPECT_EQ(atCallback, 0) << "the callback runs before the advert's own reward event";
    EXPECT_EQ(rewardEvents(), 1);
}

}  // namespace
