// The notification controller over the preferences store and the scheduler's file.
#include "game/services/analytics/notification_controller.h"

#include <gtest/gtest.h>

#include "game/core/data_file.h"
#include "game/services/service_setup.h"
#include "services_fixture.h"

namespace {

using game::NotificationController;

// Starts the notification controller with a clock the test can move, then reads back what it left
// in the preferences and in the scheduler's file. Start may be called repeatedly in one test to
// play several launches of the game, all sharing the same stored first-start date, counter and
// plan. Moving the clock between calls decides whether a launch falls on the same day or a later
// one.
struct ControllerFixture : ServicesFixture {
    game::NotificationData table = game::LoadNotificationData(std::string(RB_DATA_DIR) + "/services/notifications.json");
    es::LocalDateTime now{2025, 6, 2, 10, 0, 0};

    NotificationController* Start(const game::NotificationData* data) {
        engine::GameObject& obj = world.CreateObject("NotificationController");
        // Kept inactive until the table and clock are set, because activation is what makes the
        // controller plan. Adding the component to an active object could run it without either.
        obj.SetActive(false);
        auto* c = obj.AddComponent<NotificationController>();
        c->notificationData = data;
        // Reads the fixture's field at each call, so changing the time later also moves the clock
        // of controllers already created.
        c->clock = [this] { return now; };
        obj.SetActive(true);  // plans now
        return c;
    }
    std::vector<int> PendingIds() const {
        std::vector<int> ids;
        // A new scheduler is opened on the file each time, so the test sees what was saved and not
        // what some other scheduler holds in memory.
        for (const auto& p : es::NotificationScheduler(dir.File("notifications.json")).Pending())
            ids.push_back(p.notification.id);
        return ids;
    }
};

TEST_F(ControllerFixture, ShippedTableLoadsAndPlansAFirstStartIntoTheFile) {
    Start(&table);
    EXPECT_EQ(prefs.GetString(NotificationController::FirstStartKey()), "2025-06-02T10:00:00");
    EXPECT_EQ(prefs.GetInt(NotificationController::CounterKey()), 1);
    EXPECT_EQ(NotificationController::CounterKey(), "KEY_NOTIFICATION_DAY_CONNECTEDCOM.EXAMPLE.FLOPFIELDFRAY");
    // The terms add up to 10 table times. With the 15 closing days, one notification each, 25 are
    // expected.
    const size_t times = 2 + 2 + 1 + 1 + 1 + 1 + 1 + 1;
    EXPECT_EQ(PendingIds().size(), times + 15) << "every table time, then 15 closing days of the last";
    auto first = es::NotificationScheduler(dir.File("notifications.json")).Pending().front().notification;
    EXPECT_EQ(first.ticker, table.ticker);
    EXPECT_TRUE(first.sound && first.vibrate && first.lights);
}

TEST_F(ControllerFixture, SameDayStartKeepsThePlanNextDayReplansAndCounts) {
    Start(&table);
    es::LocalNotification extra;
    extra.id = 9999;
    notifications.Schedule(extra, 3600);
    now.hour = 22;
    Start(&table);
    EXPECT_EQ(prefs.GetInt(NotificationController::CounterKey()), 1);
    auto sameDay = PendingIds();
    EXPECT_EQ(std::count(sameDay.begin(), sameDay.end(), 9999), 1) << "nothing was cancelled";
    now = {2025, 6, 3, 8, 0, 0};
    // Days are compared with the first start and not with the latest one, so three launches on the
    // same later day each replan and take the counter from 1 to 4.
    for (int start = 0; start < 3; ++start) Start(&table);
    EXPECT_EQ(prefs.GetInt(NotificationController::CounterKey()), 4) << "each later-day start counts";
    auto ids = PendingIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 9999), 0) << "replanning cancels what was there";
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 200), 0) << "table days already passed are not planned again";
    EXPECT_EQ(prefs.GetString(NotificationController::FirstStartKey()), "2025-06-02T10:00:00");
}

TEST_F(ControllerFixture, PlanningAtAnyHourLeavesTheWorldsRandomSourceAsItWas) {
    // A second generator with the same seed runs beside the world's. Each round draws one number
    // from both, so a single number taken by the planning would put them out of step.
    engine::Random untouched(world.random().seed());
    for (int hour : {3, 10, 22}) {
        now.hour = hour;
        // Clearing the preferences makes every hour a first start, so the planning really runs
        // each time.
        prefs.DeleteAll();
        Start(&table);
        EXPECT_EQ(world.random().NextU32(), untouched.NextU32()) << "planned at " << hour << ":00";
    }
}

TEST_F(ControllerFixture, BadTableTouchesNothing) {
    Start(&table);
    const auto before = PendingIds();
    game::NotificationData bad = table;
    bad.list_NotificationDays[3].list_Times[0].list_StrInfo.clear();
    // On this later day a good table would replan and raise the counter to 2. An unchanged file
    // and counter show that the table is refused before anything is cancelled.
    now = {2025, 6, 5, 8, 0, 0};
    Start(&bad);
    EXPECT_EQ(PendingIds(), before);
    EXPECT_EQ(prefs.GetInt(NotificationController::CounterKey()), 1);
    Start(nullptr);
    EXPECT_EQ(PendingIds(), before);
}

TEST_F(ControllerFixture, TestFlagSendsOneTestNotificationThatSurvivesThePlan) {
    root->isTestNotification = true;
    Start(&table);
    Run(0.1f);
    auto pending = es::NotificationScheduler(dir.File("notifications.json")).Pending();
    ASSERT_FALSE(pending.empty());
    EXPECT_EQ(pending.front().notification.id, game::NotificationData::kTestId);
    EXPECT_EQ(pending.front().notification.title, table.testTitle);
    // Measured against the real time and not the fixture's clock, so the test notification is due
    // within 6 seconds of the actual moment.
    EXPECT_LE(pending.front().fireAt - es::UnixNow(), 6);
}

TEST_F(ControllerFixture, ListingReadsThePlanBesideThePreferences) {
    EXPECT_EQ(game::PlannedNotificationsFile(), dir.File("notifications.json"));
    // Before any plan exists the listing still returns one line saying so, which makes reading
    // element 0 valid.
    EXPECT_NE(game::ListPlannedNotifications()[0].find("no notifications planned"), std::string::npos);
    Start(&table);
    auto lines = game::ListPlannedNotifications();
    ASSERT_EQ(lines.size(), PendingIds().size());
    EXPECT_NE(lines[0].find("#100"), std::string::npos) << lines[0];
}

TEST(NotificationDataFile, BadFileNamesFileAndField) {
    TempFolder dir;
    const std::string file = dir.File("n.json");
    // The time is text where a number is expected. The error has to give the file and the full
    // path with both indexes, so that the entry can be found in a long table.
    WriteText(file, R"({"list_NotificationDays": [{"id": 5, "list_Times": [{"timePush": "soon"}]}]})");
    try {
        game::LoadNotificationData(file);
        FAIL() << "accepted a bad table";
    } catch (const game::DataError& e) {
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("list_NotificationDays[0].list_Times[0].timePush"), std::string::npos)
            << e.what();
    }
}

}  // namespace
