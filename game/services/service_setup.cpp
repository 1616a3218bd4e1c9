#include "game/services/service_setup.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/services/advert_overlay.h"
#include "engine/services/analytics_client.h"
#include "engine/services/attribution_client.h"
#include "engine/services/dependency_check.h"
#include "engine/services/mediation_client.h"
#include "engine/services/notification_scheduler.h"
#include "engine/services/remote_config.h"
#include "engine/services/user_data.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/ads_settings.h"
#include "game/services/ads/max_aoa.h"
#include "game/services/analytics/analytics_settings.h"
#include "game/services/analytics/handle_fire_base.h"
#include "game/services/analytics/notification_controller.h"
#include "game/services/analytics/notification_data.h"

namespace game {

namespace es = engine::services;

namespace {

// The clients of this run; they outlive every scene.
struct ServiceHost {
    explicit ServiceHost(const std::string& folder)
        : reports(folder + "/" + AnalyticsSettings::Current().reportFile),
          analytics(reports),
          attribution(reports),
          remoteConfig(AnalyticsSettings::Current().remoteConfigService),
          notifications(PlannedNotificationsFile()) {}
    ~ServiceHost() {
        es::MediationClient::SetCurrent(nullptr);
        es::AnalyticsClient::SetCurrent(nullptr);
        es::AttributionClient::SetCurrent(nullptr);
        es::RemoteConfigClient::SetCurrent(nullptr);
        es::DependencyCheck::SetCurrent(nullptr);
        es::NotificationScheduler::SetCurrent(nullptr);
    }
    void MakeCurrent() {
        es::MediationClient::SetCurrent(&mediation);
        es::AnalyticsClient::SetCurrent(&analytics);
        es::AttributionClient::SetCurrent(&attribution);
        es::RemoteConfigClient::SetCurrent(&remoteConfig);
        es::DependencyCheck::SetCurrent(&dependencies);
        es::NotificationScheduler::SetCurrent(&notifications);
    }

    es::ReportLog reports;
    es::MediationClient mediation;
    es::AnalyticsClient analytics;
    es::AttributionClient attribution;
    es::RemoteConfigClient remoteConfig;
    es::DependencyCheck dependencies;
    es::NotificationScheduler notifications;
    std::unique_ptr<es::AdvertOverlay> overlay;
    NotificationData notificationTable;
};

std::unique_ptr<ServiceHost>& Host() {
    static std::unique_ptr<ServiceHost> host;
    return host;
}

std::string Folder() { return es::UserDataFolder(engine::Platform::Current().applicationIdentifier); }

}  // namespace

std::string PlannedNotificationsFile() { return Folder() + "/notifications.json"; }

void SetUpServices(engine::World& world, const std::string& dataDir, bool window) {
    const std::string dir = dataDir + "/services/";
    AdsSettings ads = LoadAdsSettings(dir + "ads.json");
    AnalyticsSettings analytics = LoadAnalyticsSettings(dir + "analytics.json", dataDir);
    NotificationData table = LoadNotificationData(dir + "notifications.json");
    AdsSettings::Current() = std::move(ads);
    AnalyticsSettings::Current() = std::move(analytics);

    Host().reset();
    Host() = std::make_unique<ServiceHost>(Folder());
    ServiceHost& host = *Host();
    host.notificationTable = std::move(table);
    for (const auto& [format, script] : AdsSettings::Current().standIn) host.mediation.Script(format) = script;
    if (window) {
        host.overlay = std::make_unique<es::AdvertOverlay>(host.mediation, AdsSettings::Current().overlayCloseSeconds);
        host.mediation.SetPresenter(host.overlay.get());
        world.AddSystem(host.overlay.get());
    }
    host.MakeCurrent();
}

void AddServiceObjects(engine::World& world) {
    engine::GameObject& ads = world.CreateObject("AdsManager");
    engine::GameObject& loading = world.CreateObject("LoadingAds", &ads.transform());
    engine::GameObject& close = world.CreateObject("BtnCloseAds", &loading.transform());
    engine::GameObject& resume = world.CreateObject("LoadAdResumeApp", &ads.transform());
    loading.SetActive(false);
    resume.SetActive(false);
    AdsManager* manager = ads.AddComponent<AdsManager>();
    manager->_loadingAds = &loading;
    manager->btn_X_ads = &close;
    manager->loadAd_ResumeApp = &resume;

    world.CreateObject("MaxAOA").AddComponent<MaxAOA>();
    world.CreateObject("HandleFireBase").AddComponent<HandleFireBase>();

    // The controller plans when it wakes, so it gets its table first.
    engine::GameObject& notifications = world.CreateObject("NotificationController");
    notifications.SetActive(false);
    auto* controller = notifications.AddComponent<NotificationController>();
    controller->notificationData = Host() ? &Host()->notificationTable : nullptr;
    notifications.SetActive(true);
}

std::vector<std::string> ListPlannedNotifications() {
    es::NotificationScheduler plan(PlannedNotificationsFile());
    std::vector<std::string> lines;
    for (const es::PendingNotification& p : plan.Pending()) lines.push_back(es::DescribeNotification(p));
    if (lines.empty()) lines.push_back("no notifications planned (" + plan.path() + ")");
    return lines;
}

}  // namespace game
