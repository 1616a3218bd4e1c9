// The notification plan of a start, from a small table, with a fixed clock and seed.
#include "game/services/analytics/notification_plan.h"

#include <gtest/gtest.h>

#include <set>

namespace {

namespace es = engine::services;
using game::NotificationData;
using game::NotificationTime;

// Plans notifications from a four-day table with a fixed clock and a fixed seed, so every result
// can be worked out by hand. Plan calls the planner, Place turns its delays back into calendar
// days and hours, and ExpectClosingRun checks the repeated last day that ends a plan. The history
// passed in, a first-start date and a counter, decides which table days are still planned. The
// final test spoils the same table one field at a time to check the validation messages.
NotificationTime At(int hour, std::vector<std::string> texts) {
    return NotificationTime{hour, texts, texts};
}

// Four days; day 0 two times (2 and 5 hours ahead), the last day two times (9:00 and 20:00).
NotificationData Table() {
    NotificationData d;
    // Each time takes its day's identifier plus its position, so day 100 uses 100 and 101. The
    // gaps between the days leave room for that.
    d.list_NotificationDays = {{100, {At(2, {"a"}), At(5, {"b0", "b1"})}},
                               {200, {At(12, {"c"})}},
                               {300, {At(18, {"d"})}},
                               {400, {At(9, {"e"}), At(20, {"f"})}}};
    return d;
}

constexpr uint64_t kSeed = 11;
// Repeats the first draw of a generator with the plan's seed. It matches only while
// PlanNotifications takes the closing gap as its first draw, so drawing a text earlier would break
// the tests that use it.
int Gap() {
    engine::Random r(kSeed);
    return r.Range(1, 3);
}

struct Placed {
    int id;
    int dayOffset;  // calendar days after now
    int hour, minute;
    std::string message;
};

std::vector<Placed> Place(const game::NotificationPlan& plan, const es::LocalDateTime& now) {
    std::vector<Placed> out;
    // Midnight divided by the seconds of a day gives a whole day number, so subtracting two of
    // them counts calendar days and not spans of 24 hours.
    const int64_t today = es::ToCalendarSeconds(es::AtTimeOfDay(now, 0, 0)) / 86400;
    for (const auto& n : plan.notifications) {
        // For example, from 10 March 10:00 a delay of 93600 seconds, or 26 hours, lands on 11
        // March 12:00, which becomes day offset 1 and hour 12.
        es::LocalDateTime at = es::FromCalendarSeconds(es::ToCalendarSeconds(now) + static_cast<int64_t>(n.delaySeconds));
        out.push_back({n.id, static_cast<int>(es::ToCalendarSeconds(es::AtTimeOfDay(at, 0, 0)) / 86400 - today),
                       at.hour, at.minute, n.message});
    }
    return out;
}

game::NotificationPlan Plan(const NotificationData& table, const game::NotificationHistory& h,
                            const es::LocalDateTime& now) {
    // A new generator for every call keeps the result dependent on the arguments alone, whatever
    // plans were made before.
    engine::Random random(kSeed);
    return game::PlanNotifications(table, h, now, random);
}

void ExpectClosingRun(const std::vector<Placed>& placed, size_t from, int firstOffset) {
    // Fifteen days with the last day's two times make 30. Stopping here also keeps the loop from
    // reading past the end of a shorter plan.
    ASSERT_EQ(placed.size() - from, 30u);
    for (int k = 0; k < 15; ++k)
        for (int t = 0; t < 2; ++t) {
            const Placed& p = placed[from + k * 2 + t];
            // The last table day has used 400 and 401, so the run continues at 402 and its final
            // entry, k = 14 and t = 1, gets 402 + 28 + 1 = 431.
            EXPECT_EQ(p.id, 402 + k * 2 + t);
            EXPECT_EQ(p.dayOffset, firstOffset + k);
            EXPECT_EQ(p.hour, t == 0 ? 9 : 20);
            EXPECT_TRUE(p.minute == 0 || p.minute == 30);
        }
}

TEST(NotificationPlan, FirstStartPlansTheWholeTableThenTheClosingRun) {
    const es::LocalDateTime now{2025, 3, 10, 10, 0, 0};
    auto plan = Plan(Table(), {}, now);
    EXPECT_TRUE(plan.replan);
    EXPECT_EQ(plan.firstStartToStore, "2025-03-10T10:00:00");
    EXPECT_EQ(plan.counterToStore, 1);
    ASSERT_EQ(plan.notifications.size(), 2u + 1 + 1 + 2 + 30);
    EXPECT_EQ(plan.notifications[0].id, 100);
    // On day 0 the table hour is a distance from now, so 2 means 7200 seconds. On the other days
    // it is an hour of the clock, so 12 means noon.
    EXPECT_EQ(plan.notifications[0].delaySeconds, 2 * 3600);
    EXPECT_EQ(plan.notifications[1].id, 101);
    EXPECT_EQ(plan.notifications[1].delaySeconds, 5 * 3600);
    auto placed = Place(plan, now);
    const int expect[][3] = {{200, 1, 12}, {300, 2, 18}, {400, 3, 9}, {401, 3, 20}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(placed[2 + i].id, expect[i][0]);
        EXPECT_EQ(placed[2 + i].dayOffset, expect[i][1]);
        EXPECT_EQ(placed[2 + i].hour, expect[i][2]);
    }
    // Six table entries come first, so the run starts at index 6. On a first start its first day
    // lies 8 days plus the gap ahead.
    ExpectClosingRun(placed, 6, Gap() + 8);
    std::set<int> ids;
    // Inserting into a set reports false for a value already there, which exposes an identifier
    // used twice.
    for (const auto& n : plan.notifications) EXPECT_TRUE(ids.insert(n.id).second) << "identifier " << n.id << " twice";
    EXPECT_FALSE(ids.count(NotificationData::kTestId));
}

TEST(NotificationPlan, DayZeroOnlyForAFirstStartFrom4To20Hours) {
    // Day 0 adds two notifications to these 34 when it is planned, which makes 36.
    const int withoutDayZero = 1 + 1 + 2 + 30;
    // Each pair stands on either side of a limit: 20:59 is still planned and 21:00 is not, 4:00 is
    // planned and 3:59 is not.
    for (auto [hour, minute, planned] : {std::tuple{20, 59, true}, {4, 0, true}, {21, 0, false}, {3, 59, false}}) {
        const es::LocalDateTime now{2025, 3, 10, hour, minute, 0};
        auto plan = Plan(Table(), {}, now);
        EXPECT_EQ(plan.notifications.size(), withoutDayZero + (planned ? 2u : 0u)) << hour << ":" << minute;
        EXPECT_EQ(plan.notifications.back().id, 431) << "closing identifiers do not move";
    }
}

TEST(NotificationPlan, SecondStartOnTheSameDayOrWithTheClockSetBackChangesNothing) {
    game::NotificationHistory h{"2025-03-10T10:00:00", 1};
    // Midnight is the same date but earlier than the stored 10:00. The December date has a higher
    // month and day than the stored one, so a comparison that ignored the year would take it for a
    // later day.
    for (es::LocalDateTime now : {es::LocalDateTime{2025, 3, 10, 23, 59, 0}, es::LocalDateTime{2025, 3, 10, 0, 0, 0},
                                  es::LocalDateTime{2025, 3, 2, 12, 0, 0}, es::LocalDateTime{2024, 12, 31, 12, 0, 0}}) {
        auto plan = Plan(Table(), h, now);
        EXPECT_FALSE(plan.replan) << es::ToIso8601(now);
        EXPECT_TRUE(plan.notifications.empty());
    }
}

TEST(NotificationPlan, NextDayStartMovesTheTableOnByOneDay) {
    const es::LocalDateTime now{2025, 3, 11, 9, 0, 0};
    // Only 11 hours lie between the two starts, yet the date has changed, so this counts as the
    // next day.
    auto plan = Plan(Table(), {"2025-03-10T22:00:00", 1}, now);
    EXPECT_TRUE(plan.replan);
    EXPECT_TRUE(plan.firstStartToStore.empty()) << "the first-start date is never rewritten";
    EXPECT_EQ(plan.counterToStore, 2);
    auto placed = Place(plan, now);
    ASSERT_GE(placed.size(), 3u);
    // With a counter of 1 the plan resumes at the third table day: 300 falls on tomorrow and 400
    // on the day after, while 100 and 200 are not planned again.
    EXPECT_EQ(placed[0].id, 300);
    EXPECT_EQ(placed[0].dayOffset, 1);
    EXPECT_EQ(placed[1].id, 400);
    EXPECT_EQ(placed[1].dayOffset, 2);
    EXPECT_EQ(placed[2].id, 401);
    ExpectClosingRun(placed, 3, Gap() + 7);
}

TEST(NotificationPlan, CounterAtTheTableLengthPlansOnlyTheClosingRunFromTheGap) {
    const es::LocalDateTime now{2025, 4, 1, 8, 0, 0};
    // One counter equals the four table days and one lies beyond them. In both cases no table
    // entry is left, so the closing run starts at index 0 and the gap alone sets its first day.
    for (int counter : {4, 9}) {
        auto plan = Plan(Table(), {"2025-03-10T10:00:00", counter}, now);
        EXPECT_EQ(plan.counterToStore, counter + 1);
        ExpectClosingRun(Place(plan, now), 0, Gap());
    }
}

TEST(NotificationPlan, MomentsAlreadyPastAreLeftOut) {
    // Twelve days, so a counter of 10 puts the first closing days on today or before.
    NotificationData table;
    for (int i = 0; i < 12; ++i) table.list_NotificationDays.push_back({100 * (i + 1), {At(8, {"x"})}});
    const es::LocalDateTime now{2025, 5, 20, 23, 0, 0};
    auto plan = Plan(table, {"2025-05-01T10:00:00", 10}, now);
    // One table day and 15 closing days would make 16, so a smaller number shows that some moments
    // were dropped. Those kept must lie strictly ahead of now.
    EXPECT_LT(plan.notifications.size(), 1u + 15u);
    for (const auto& n : plan.notifications) EXPECT_GT(n.delaySeconds, 0) << n.id;
}

TEST(NotificationPlan, UnreadableStoredDatePlansAFirstStart) {
    // The last value has the right form but names a day that does not exist. The stored counter of
    // 3 is ignored as well, and 1 is stored in its place.
    for (const char* stored : {"", "3/10/2025 10:00:00 AM", "2025-02-30T10:00:00"}) {
        auto plan = Plan(Table(), {stored, 3}, {2025, 3, 12, 10, 0, 0});
        EXPECT_EQ(plan.firstStartToStore, "2025-03-12T10:00:00") << stored;
        EXPECT_EQ(plan.counterToStore, 1);
    }
}

TEST(NotificationPlan, TextsOfOneTimeGoTogether) {
    NotificationData table;
    table.list_NotificationDays = {{10, {NotificationTime{3, {"T0", "T1", "T2"}, {"M0", "M1", "M2"}}}}};
    auto plan = Plan(table, {}, {2025, 3, 10, 10, 0, 0});
    // Without its first letter a text is just its number, so T1 must come with M1. Drawing title
    // and message separately would mix them.
    for (const auto& n : plan.notifications) EXPECT_EQ(n.title.substr(1), n.message.substr(1));
}

TEST(NotificationData, FaultsNameTheFieldAtFault) {
    struct Case {
        const char* field;
        std::function<void(NotificationData&)> spoil;
    } cases[] = {
        {"list_NotificationDays: needs", [](NotificationData& d) { d.list_NotificationDays.clear(); }},
        {"[1].list_Times: needs", [](NotificationData& d) { d.list_NotificationDays[1].list_Times.clear(); }},
        {"[0].list_Times[1].list_Title", [](NotificationData& d) { d.list_NotificationDays[0].list_Times[1].list_Title.pop_back(); }},
        {"[2].list_Times[0].list_StrInfo", [](NotificationData& d) { d.list_NotificationDays[2].list_Times[0].list_StrInfo.clear(); }},
        {"[3].list_Times[1].timePush", [](NotificationData& d) { d.list_NotificationDays[3].list_Times[1].timePush = 24; }},
        {"[0].list_Times[0].timePush", [](NotificationData& d) { d.list_NotificationDays[0].list_Times[0].timePush = 0; }},
        {"[2].id: overlaps", [](NotificationData& d) { d.list_NotificationDays[2].id = 101; }},
        {"[0].id: must be above 1", [](NotificationData& d) { d.list_NotificationDays[0].id = 0; }},
    };
    EXPECT_EQ(game::ValidateNotificationData(Table()), "");
    for (const Case& c : cases) {
        // Every case spoils a new copy, so exactly one fault is present and the message can only
        // be about that one. In the overlap case, 101 is already taken by the second time of day
        // 100.
        NotificationData d = Table();
        c.spoil(d);
        EXPECT_NE(game::ValidateNotificationData(d).find(c.field), std::string::npos)
            << c.field << " / " << game::ValidateNotificationData(d);
    }
}

}  // namespace
