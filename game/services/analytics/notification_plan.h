#pragma once
// The plan of local notifications for one start of the game, worked out in full before anything
// is cancelled or written. At the first start: the whole table from day 0, then the closing run
// (the last day's times for 15 more days). At a start on a later calendar day: the table one
// day further along per such start (the stored counter), then the closing run. Other starts
// change nothing. Moments already past are left out.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/services/local_time.h"
#include "game/services/analytics/notification_data.h"

namespace game {

constexpr int kClosingRunDays = 15;

struct PlannedNotification {
    int id = 0;
    double delaySeconds = 0;
    std::string title;
    std::string message;
};

// What the preferences store remembers between starts.
struct NotificationHistory {
    std::optional<std::string> firstStart;  // ISO-8601 local date and time
    int counter = 0;
};

struct NotificationPlan {
    bool replan = false;            // false: keep the stored values and the pending notifications
    std::string firstStartToStore;  // set at a first start
    int counterToStore = 0;
    std::vector<PlannedNotification> notifications;  // in the order they are handed over
};

// `data` must pass ValidateNotificationData. A stored first-start text that does not read back
// as a date plans as a first start (and replaces it). Draws from `random` as the plan goes.
NotificationPlan PlanNotifications(const NotificationData& data, const NotificationHistory& history,
                                   const engine::services::LocalDateTime& now, engine::Random& random);

}  // namespace game
