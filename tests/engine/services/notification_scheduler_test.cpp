#include "engine/services/notification_scheduler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace es = engine::services;

namespace {

es::LocalNotification Note(int id, std::string title = "t") {
    es::LocalNotification n;
    n.id = id;
    n.title = std::move(title);
    n.message = "m";
    return n;
}

struct SchedulerFixture : ::testing::Test {
    TempFolder dir;
    int64_t now = 1'000'000;
    std::string file = dir.File("notifications.json");
    es::NotificationScheduler::UnixClock clock = [this] { return now; };
};

TEST_F(SchedulerFixture, PlanSurvivesInItsFileSoonestFirst) {
    {
        es::NotificationScheduler s(file, clock);
        s.Schedule(Note(7, "later"), 7200);
        s.Schedule(Note(3, "sooner"), 60);
    }
    es::NotificationScheduler reread(file, clock);
    auto pending = reread.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].notification.title, "sooner");
    EXPECT_EQ(pending[0].fireAt, now + 60);
    EXPECT_EQ(pending[1].notification.id, 7);
    EXPECT_TRUE(pending[1].notification.sound);
    now += 61;
    EXPECT_EQ(reread.Pending().size(), 1u) << "what is already shown is no longer listed";
}

TEST_F(SchedulerFixture, SameIdReplacesCancelRemovesAndPastDelaysAreNotKept) {
    es::NotificationScheduler s(file, clock);
    s.Schedule(Note(1, "old"), 100);
    s.Schedule(Note(1, "new"), 200);
    s.Schedule(Note(2), 0);
    s.Schedule(Note(3), -5);
    s.Schedule(Note(4), 50);
    s.Cancel(4);
    s.Cancel(99);
    auto pending = s.Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].notification.title, "new");
    EXPECT_EQ(s.shownAtOnce(), 2);
    s.CancelAll();
    EXPECT_TRUE(es::NotificationScheduler(file, clock).Pending().empty());
}

TEST_F(SchedulerFixture, ABatchReachesTheFileOnlyWhole) {
    es::NotificationScheduler s(file, clock);
    s.Schedule(Note(1), 100);
    {
        es::NotificationScheduler::Batch batch(s);
        s.CancelAll();
        s.Schedule(Note(2), 100);
        EXPECT_EQ(es::NotificationScheduler(file, clock).Pending()[0].notification.id, 1) << "old plan until the end";
        s.Schedule(Note(3), 100);
    }
    EXPECT_EQ(es::NotificationScheduler(file, clock).Pending().size(), 2u);
}

TEST_F(SchedulerFixture, UnreadableFileIsKeptAsideAndThePlanStartsEmpty) {
    // A FIFO in the file's place would hold the start forever if it were opened to be read.
    for (bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "a FIFO" : "broken JSON");
        std::filesystem::remove(file + ".corrupt");
        if (fifo) ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else WriteText(file, "{ broken");
        es::NotificationScheduler s(file, clock);
        EXPECT_TRUE(s.Pending().empty());
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file + ".corrupt")));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

}  // namespace
