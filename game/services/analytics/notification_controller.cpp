/*
 * Connects the notification planner to the preferences store and the device's scheduler. On waking
 * it checks the table, reads the stored history, has PlanNotifications work out the complete plan,
 * and then stores the new history and replaces the pending notifications. Start may add one test
 * notification afterwards; it has to follow the planning, which cancels whatever is pending.
 */
#include "game/services/analytics/notification_controller.h"

#include <cctype>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/services/notification_scheduler.h"
#include "engine/storage/preferences.h"
#include "game/core/root_manager.h"
#include "game/services/analytics/notification_plan.h"

namespace game {

namespace es = engine::services;

RB_COMPONENT(NotificationController) {}

namespace {
std::string WithAppId(const char* prefix) {
    std::string id = engine::Platform::Current().applicationIdentifier;
    // toupper is undefined for negative values, hence the cast to unsigned char first. An
    // identifier "com.demo" gives the prefix followed directly by "COM.DEMO", with no separator.
    for (char& ch : id) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return prefix + id;
}
}  // namespace

std::string NotificationController::CounterKey() { return WithAppId(KEY_NOTIFICATION_DAY); }
std::string NotificationController::FirstStartKey() { return WithAppId(KEY_NOTIFICATION_DAY_FIRST); }

void NotificationController::Awake() {
    // A table set beforehand wins over the loaded one; the pointer is not owned, so the table must
    // outlive this component's use of it.
    if (!notificationData) notificationData = NotificationData::Loaded();
    Push_Notification();
}

void NotificationController::Push_Notification() {
    if (!notificationData) {
        engine::LogWarning("notifications: no table; nothing planned");
        return;
    }
    // A table that cannot be planned whole leaves the old plan and the stored values untouched.
    if (std::string fault = ValidateNotificationData(*notificationData); !fault.empty()) {
        engine::LogError("notifications: table not planned: ", fault);
        return;
    }
    engine::Preferences& prefs = engine::Preferences::Current();
    NotificationHistory history;
    if (prefs.HasKey(FirstStartKey())) {
        history.firstStart = prefs.GetString(FirstStartKey());
        // Only a warning: PlanNotifications parses the same text again, fails the same way and
        // supplies a new date and counter 1, which are stored below.
        if (!es::ParseIso8601(*history.firstStart))
            engine::LogWarning("notifications: stored first-start date unreadable; planning as a first start");
    }
    history.counter = prefs.GetInt(CounterKey(), 0);
    const es::LocalDateTime now = clock ? clock() : es::LocalNow();

    // A source of its own, from the world's seed: how much the plan draws depends on the hour,
    // and drawing from the world's source would make a match after start-up follow the clock.
    engine::Random random(world().random().seed());
    NotificationPlan plan = PlanNotifications(*notificationData, history, now, random);
    // Leaving here keeps both the stored values and the pending notifications, because nothing has
    // been written or cancelled yet.
    if (!plan.replan) return;
    // The text is empty on later starts, so the original first-start date stays the one that days
    // are compared with.
    if (!plan.firstStartToStore.empty()) prefs.SetString(FirstStartKey(), plan.firstStartToStore);
    prefs.SetInt(CounterKey(), plan.counterToStore);

    // The batch lives to the end of the method, so the cancelling and all the scheduling below
    // fall within its scope.
    es::NotificationScheduler::Batch batch(es::NotificationScheduler::Current());
    CancelAll();
    // The delay narrows to float, which holds whole seconds exactly up to 16777216, about 194
    // days.
    for (const PlannedNotification& n : plan.notifications)
        ScheduleCustom(n.id, static_cast<float>(n.delaySeconds), n.message, n.title);
    engine::LogInfo("notifications: ", plan.notifications.size(), " planned");
}

void NotificationController::Start() {
    RootManager* root = RootManager::Instance.get();
    if (!root || !root->isTestNotification) return;
    // Without a table the struct's own defaults supply the test title and text.
    const NotificationData fallback;
    const NotificationData& texts = notificationData ? *notificationData : fallback;
    ScheduleCustom(NotificationData::kTestId, kTestDelaySeconds, texts.testMessage, texts.testTitle);
}

void NotificationController::ScheduleCustom(int id, float delaySeconds, const std::string& message,
                                            const std::string& title) {
    es::LocalNotification n;
    n.id = id;
    n.title = title;
    n.message = message;
    // Without a table the ticker and icon names keep the defaults of LocalNotification.
    if (notificationData) {
        n.ticker = notificationData->ticker;
        n.smallIcon = notificationData->smallIcon;
        n.largeIcon = notificationData->largeIcon;
    }
    n.sound = n.vibrate = n.lights = true;
    n.smallIconColor = engine::Color::White();
    es::NotificationScheduler::Current().Schedule(n, delaySeconds);
}

void NotificationController::CancelAll() { es::NotificationScheduler::Current().CancelAll(); }
void NotificationController::Cancel_ID(int id) { es::NotificationScheduler::Current().Cancel(id); }

}  // namespace game
