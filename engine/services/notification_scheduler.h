#pragma once
// Stand-in for the device's local-notification scheduler. It keeps the planned notifications in
// a file in the user's data folder (rewritten safely after every change, or once at the end of a
// batch), so a later run, or a listing, sees what the device would show and when.
// A repeated identifier replaces the earlier notification; a delay of zero or less shows the
// notification at once (here: a log line) instead of keeping it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine::services {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string smallIcon;
    Color smallIconColor = Color::White();
    std::string largeIcon;
};

struct PendingNotification {
    LocalNotification notification;
    int64_t fireAt = 0;  // seconds since 1970 (UTC)
};

class NotificationScheduler {
public:
    using UnixClock = std::function<int64_t()>;
    // An empty path keeps the plan in memory only.
    explicit NotificationScheduler(std::string path, UnixClock now = {});

    // Returns the identifier.
    int Schedule(const LocalNotification& n, double delaySeconds);
    void Cancel(int id);
    void CancelAll();

    // Still to come, soonest first.
    std::vector<PendingNotification> Pending() const;
    int shownAtOnce() const { return shownAtOnce_; }
    const std::string& path() const { return path_; }

    // Holds the file writes until the batch ends, so a plan reaches the file whole.
    class Batch {
    public:
        explicit Batch(NotificationScheduler& s) : s_(s) { ++s_.held_; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        NotificationScheduler& s_;
    };

    static NotificationScheduler& Current();
    static void SetCurrent(NotificationScheduler* scheduler);

private:
    void Changed();
    void Save();
    void Load();

    std::string path_;
    UnixClock now_;
    std::vector<PendingNotification> pending_;
    int held_ = 0;
    bool dirty_ = false;
    int shownAtOnce_ = 0;
};

// One line of a listing: local date and time, identifier, title and message.
std::string DescribeNotification(const PendingNotification& p);

}  // namespace engine::services
