#pragma once
// Plans the device's local notifications from the notification table when it is created, and
// sends one test notification when it first runs with the root manager's test flag set.
// The first-start date (ISO-8601) and the start counter live in the preferences store.
#include <string>

#include "engine/core/component.h"
#include "engine/services/local_time.h"
#include "game/services/analytics/notification_data.h"

namespace game {

class NotificationController : public engine::Component {
public:
    static constexpr const char* KEY_NOTIFICATION_DAY = "KEY_NOTIFICATION_DAY_CONNECTED";
    static constexpr const char* KEY_NOTIFICATION_DAY_FIRST = "KEY_NOTIFICATION_DAY_FIRST_CONNECTED";
    static constexpr float kTestDelaySeconds = 5;

    // The table; none: the one the start-up loaded. Set before the object becomes active
    // (planning runs when it wakes). Without any table nothing is planned.
    const NotificationData* notificationData = nullptr;
    // Empty: the device's clock.
    engine::services::LocalClock clock;

    void Awake() override;
    void Start() override;

    void Push_Notification();
    void ScheduleCustom(int id, float delaySeconds, const std::string& message, const std::string& title);
    void CancelAll();
    void Cancel_ID(int id);

    // The stored values' keys: prefix joined with the application identifier in upper case.
    static std::string CounterKey();
    static std::string FirstStartKey();
};

}  // namespace game
