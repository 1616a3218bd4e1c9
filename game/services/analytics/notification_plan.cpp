/*
 * Works out which notifications one start of the game should leave pending, without storing or
 * scheduling anything. PlanNotifications chooses between a first start, a start on a later day and
 * no change; Planner turns table entries into delays from now and appends them to the plan. Draws
 * come from the given source in a fixed order, gap first, so the same source state, time, table
 * and history give the same plan.
 */
#include "game/services/analytics/notification_plan.h"

#include <tuple>

namespace game {

namespace es = engine::services;

namespace {

class Planner {
public:
    // The table, random source and plan are held by reference and must outlive the planner.
    Planner(const NotificationData& data, const es::LocalDateTime& now, engine::Random& random, NotificationPlan& plan)
        : days_(data.list_NotificationDays), closingBase_(data.ClosingRunBase()), now_(now), random_(random),
          plan_(plan) {}

    // Notification t of `time` a fixed number of hours after now (day 0 of a first start).
    void HoursAhead(int id, const NotificationTime& time) { Add(id, time.timePush * 3600.0, time); }

    // At the time's hour (minute 0 or 30, drawn) on the day `dayOffset` days from today.
    void AtHourOfDay(int id, const NotificationTime& time, int dayOffset) {
        // The minute is drawn before the check for past moments, so a skipped entry still uses up
        // this draw, though not the one for its text.
        const int minute = random_.Range(0, 10) > 5 ? 30 : 0;
        const es::LocalDateTime at = es::AddDays(es::AtTimeOfDay(now_, time.timePush, minute), dayOffset);
        // At 18:00, hour 9 with offset 1 gives 15 hours, 54000 seconds, or 55800 when minute 30 is
        // drawn.
        const double delay = static_cast<double>(es::ToCalendarSeconds(at) - es::ToCalendarSeconds(now_));
        if (delay <= 0) return;  // already past: not shown late
        Add(id, delay, time);
    }

    void TableDay(size_t index, int dayOffset) {
        const NotificationDay& day = days_[index];
        for (size_t t = 0; t < day.list_Times.size(); ++t)
            AtHourOfDay(day.id + static_cast<int>(t), day.list_Times[t], dayOffset);
    }

    void ClosingRun(int firstOffset) {
        const NotificationDay& last = days_.back();
        const int perDay = static_cast<int>(last.list_Times.size());
        // Each repeated day takes the next perDay identifiers. With base 22 and 2 times, day k = 1
        // gets 24 and 25, and the last day ends at 51.
        for (int k = 0; k < kClosingRunDays; ++k)
            for (int t = 0; t < perDay; ++t) AtHourOfDay(closingBase_ + k * perDay + t, last.list_Times[t], firstOffset + k);
    }

private:
    void Add(int id, double delay, const NotificationTime& time) {
        const int n = static_cast<int>(time.list_StrInfo.size());
        // One index serves title and message, which keeps them paired. A single message uses no
        // draw.
        const int index = n < 2 ? 0 : random_.Range(0, n);
        plan_.notifications.push_back({id, delay, time.list_Title[index], time.list_StrInfo[index]});
    }

    const std::vector<NotificationDay>& days_;
    int closingBase_;
    es::LocalDateTime now_;
    engine::Random& random_;
    NotificationPlan& plan_;
};

// The time of day is left out: 00:10 counts as later than 23:50 the evening before.
bool LaterCalendarDay(const es::LocalDateTime& a, const es::LocalDateTime& b) {
    return std::tie(a.year, a.month, a.day) > std::tie(b.year, b.month, b.day);
}

}  // namespace

NotificationPlan PlanNotifications(const NotificationData& data, const NotificationHistory& history,
                                   const es::LocalDateTime& now, engine::Random& random) {
    NotificationPlan plan;
    Planner planner(data, now, random, plan);
    const auto& days = data.list_NotificationDays;
    const int n = static_cast<int>(days.size());
    const int gap = random.Range(1, 3);

    std::optional<es::LocalDateTime> firstStart;
    if (history.firstStart) firstStart = es::ParseIso8601(*history.firstStart);

    if (!firstStart) {
        plan.replan = true;
        plan.firstStartToStore = es::ToIso8601(now);
        plan.counterToStore = 1;
        // Day 0 is planned from 04:00 to 20:59; a first start at another hour skips it, but the
        // later days are still planned.
        if (now.hour >= 4 && now.hour <= 20)
            for (size_t t = 0; t < days[0].list_Times.size(); ++t)
                planner.HoursAhead(days[0].id + static_cast<int>(t), days[0].list_Times[t]);
        for (int i = 1; i < n; ++i) planner.TableDay(static_cast<size_t>(i), i);
        // With gap 1 the closing run covers days 9 to 23 from today.
        planner.ClosingRun(gap + 8);
        return plan;
    }

    // Only a start on a later calendar day moves the plan on; a clock set back changes nothing.
    if (!LaterCalendarDay(now, *firstStart)) return plan;
    // The counter counts replanning starts, not calendar days, and the comparison is always with
    // the first start.
    const int c = history.counter;
    plan.replan = true;
    plan.counterToStore = c + 1;
    // The table is used up, so just the closing run remains, starting gap days from today.
    if (c >= n) {
        planner.ClosingRun(gap);
        return plan;
    }
    // Planning resumes with tomorrow: for c = 2 and n = 5, day 3 gets offset 1 and day 4 offset 2.
    // The closing run moves nearer by c days as well.
    for (int i = c + 1; i < n; ++i) planner.TableDay(static_cast<size_t>(i), i - c);
    planner.ClosingRun(gap + 8 - c);
    return plan;
}

}  // namespace game
