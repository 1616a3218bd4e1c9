#pragma once
// The notification table: days of the plan (day 0 is the day of the first start), each with a
// base identifier and its notifications; each notification has an hour and message texts with
// matching titles. Loaded from data/services/notifications.json.
//
// Identifiers: notification t of a day is the day's id + t; the closing run (the last day's
// times repeated for 15 days) counts on from above every day's range. So every identifier of a
// plan is unique, and none is the test notification's.
#include <string>
#include <vector>

namespace game {

struct NotificationTime {
    int timePush = 0;  // day 0: hours after planning; other days: the hour of the day, 0 to 23
    std::vector<std::string> list_Title;
    std::vector<std::string> list_StrInfo;  // entry k goes with title k
};

struct NotificationDay {
    int id = 0;
    std::vector<NotificationTime> list_Times;
};

struct NotificationData {
    std::vector<NotificationDay> list_NotificationDays;
    std::string testTitle = "Test";
    std::string testMessage = "Test notification";
    std::string ticker;
    std::string smallIcon;
    std::string largeIcon;

    static constexpr int kTestId = 1;
    // The table the start-up loaded, or none.
    static const NotificationData*& Loaded() {
        static const NotificationData* table = nullptr;
        return table;
    }
    // Where the closing run's identifiers begin: above every day's range.
    int ClosingRunBase() const;
};

// Empty when the table can be planned from, else the field at fault and why.
std::string ValidateNotificationData(const NotificationData& data);

// Throws DataError naming the file and the field at fault.
NotificationData LoadNotificationData(const std::string& path);

}  // namespace game
