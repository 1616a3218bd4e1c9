/*
 * Checks how the plan of local notifications is kept in one file and read back by the next
 * scheduler. Each scheduler loads the file when it is built and writes it after a change, so a
 * second scheduler on the same path stands in for a restart of the game. Time comes from a clock
 * the test sets by hand. The later tests put damaged, oversized or leftover files in the folder
 * and check what a start does with them.
 */
#include "engine/services/notification_scheduler.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <functional>

#include "engine/storage/safe_write.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace es = engine::services;

namespace {

// Sets only the id and texts; sound stays at its default, which the first test expects to read
// back as true.
es::LocalNotification Note(int id, std::string title = "t") {
    es::LocalNotification n;
    n.id = id;
    n.title = std::move(title);
    n.message = "m";
    return n;
}

struct SchedulerFixture : ::testing::Test {
    // The order of the members matters: file is built from dir, so dir must be declared first.
    TempFolder dir;
    int64_t now = 1'000'000;
    std::string file = dir.File("notifications.json");
    // Captures the fixture and not the value, so a change to now is seen at once by schedulers
    // that already exist.
    es::NotificationScheduler::UnixClock clock = [this] { return now; };
};

TEST_F(SchedulerFixture, PlanSurvivesInItsFileSoonestFirst) {
    {
        es::NotificationScheduler s(file, clock);
        // Scheduled in the reverse of firing order, so a plan listed in order of insertion would
        // fail below.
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
    // One second past the first notification's time of 1000060, while the other is not due until
    // 1007200.
    now += 61;
    EXPECT_EQ(reread.Pending().size(), 1u) << "what is already shown is no longer listed";
}

TEST_F(SchedulerFixture, SameIdReplacesCancelRemovesAndPastDelaysAreNotKept) {
    es::NotificationScheduler s(file, clock);
    s.Schedule(Note(1, "old"), 100);
    s.Schedule(Note(1, "new"), 200);
    // A delay of zero or less shows the notification immediately: it counts in shownAtOnce and
    // never enters the plan.
    s.Schedule(Note(2), 0);
    s.Schedule(Note(3), -5);
    s.Schedule(Note(4), 50);
    s.Cancel(4);
    // Cancelling an id that was never scheduled does nothing.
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
        // While a batch is open changes stay in memory, and its end writes them as one save.
        // Without it, a process killed between CancelAll and the next Schedule would leave an
        // empty plan behind.
        es::NotificationScheduler::Batch batch(s);
        s.CancelAll();
        s.Schedule(Note(2), 100);
        EXPECT_EQ(es::NotificationScheduler(file, clock).Pending()[0].notification.id, 1) << "old plan until the end";
        s.Schedule(Note(3), 100);
    }
    EXPECT_EQ(es::NotificationScheduler(file, clock).Pending().size(), 2u);
}

// Whatever the scheduler cannot have written is set aside whole, reported in one message
// naming the file and why, and the plan starts empty.
TEST_F(SchedulerFixture, UnreadableFileIsKeptAsideAndThePlanStartsEmpty) {
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string message;  // after "notifications file <path> "
    };
    // Deliberately cut off inside the title. The oversized case closes the text and the brackets,
    // so its JSON is valid and size is the only reason to refuse it.
    const std::string entry = R"({"notifications": [{"id": 4, "fire_at": 2000000, "title": ")";
    const Case cases[] = {
        {"broken JSON", [&] { WriteText(file, "{ broken"); }, "cannot be read: "},
        // A FIFO in the file's place would hold the start forever if it were opened to be read.
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "is not a regular file"},
        // Read whole, 300 MB of it took seconds and more than a gigabyte.
        {"a file larger than any plan",
         [&] { WriteText(file, entry + std::string(engine::kMaxStoredFileBytes, 'x') + R"("}]})"); },
         "is larger than 1048576 bytes"},
        // Read as an int, this identifier wrapped to 1, the test notification's.
        {"an identifier beyond an int",
         [&] { WriteText(file, R"({"notifications": [{"id": 4294967297, "fire_at": 2000000}]})"); },
         "cannot be read: expected a whole number from -2147483648 to 2147483647, got 4294967297"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the previous case set aside; otherwise the check below could pass on an old
        // file.
        std::filesystem::remove(file + ".corrupt");
        c.make();
        // Must exist before the scheduler, whose constructor reads the file and reports the
        // problem.
        testing_support::LogCapture log;
        es::NotificationScheduler s(file, clock);
        EXPECT_TRUE(s.Pending().empty());
        // symlink_status looks at the directory entry itself, so the check works for the FIFO as
        // well.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file + ".corrupt")));
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_EQ(log.lines.size(), 1u) << log.All();
        EXPECT_EQ(log.Count("notifications file " + file + " " + c.message), 1) << log.All();
        EXPECT_EQ(log.Count("; kept as " + file + ".corrupt, starting empty"), 1) << log.All();
    }
}

// No plan is written that the next start would refuse: the last plan that fit stays.
TEST_F(SchedulerFixture, APlanLargerThanItsFileMayBeIsNotWritten) {
    es::NotificationScheduler s(file, clock);
    s.Schedule(Note(3, "kept"), 60);
    testing_support::LogCapture log;
    // The title alone is as long as the whole file may be, so the JSON around it takes the plan
    // over the limit.
    s.Schedule(Note(4, std::string(engine::kMaxStoredFileBytes, 'x')), 60);
    EXPECT_EQ(log.Count("not saving " + file + ": "), 1) << log.All();
    es::NotificationScheduler reread(file, clock);
    ASSERT_EQ(reread.Pending().size(), 1u);
    EXPECT_EQ(reread.Pending()[0].notification.title, "kept");
    EXPECT_FALSE(std::filesystem::exists(file + ".corrupt"));
}

// Temporary files of killed saves are removed at start once no save can still own them.
TEST_F(SchedulerFixture, AStartRemovesItsOwnStaleTemporaries) {
    // The three names differ in one respect each: stale and fresh share a store but not an age,
    // stale and other share an age but not a store.
    const std::string stale = file + ".tmp.Ab3xZ9", fresh = file + ".tmp.Qw7rT1", other = dir.File("prefs.json.tmp.Ab3xZ9");
    for (const std::string& f : {stale, fresh, other}) WriteText(f, "{");
    // The two entries are the access and the modification time, both two minutes back.
    const timespec old[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, stale.c_str(), old, 0), 0);
    // Aged like the stale one, so only its name can save it.
    ASSERT_EQ(::utimensat(AT_FDCWD, other.c_str(), old, 0), 0);
    es::NotificationScheduler s(file, clock);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(fresh)) << "a save may be writing it now";
    EXPECT_TRUE(std::filesystem::exists(other)) << "another store's";
}

}  // namespace
