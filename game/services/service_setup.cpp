#include "game/services/service_setup.h"

#include <memory>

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
#include "game/services/ads/ads_settings.h"
#include "game/services/analytics/analytics_settings.h"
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
        NotificationData::Loaded() = nullptr;
        if (overlay && overlayWorld && overlayWorld == engine::World::CurrentOrNull()) overlayWorld->RemoveSystem(overlay.get());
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
    engine::World* overlayWorld = nullptr;
    NotificationData notificationTable;
};

std::unique_ptr<ServiceHost>& Host() {
    static std::unique_ptr<ServiceHost> host;
    return host;
}

std::string Folder() { return es::UserDataFolder(engine::Platform::Current().applicationIdentifier); }

}  // namespace

std::string PlannedNotificationsFile() { return Folder() + "/notifications.json"; }

void SetUpServices(const std::string& dataDir) {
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
    NotificationData::Loaded() = &host.notificationTable;
    for (const auto& [format, script] : AdsSettings::Current().standIn) host.mediation.Script(format) = script;
    host.MakeCurrent();
}

void ShowAdvertsOnScreen(engine::World& world) {
    ServiceHost* host = Host().get();
    if (!host || host->overlay) return;
    host->overlay = std::make_unique<es::AdvertOverlay>(host->mediation, AdsSettings::Current().overlayCloseSeconds);
    host->mediation.SetPresenter(host->overlay.get());
    world.AddSystem(host->overlay.get());
    host->overlayWorld = &world;
}

std::vector<std::string> ListPlannedNotifications() {
    es::NotificationScheduler plan(PlannedNotificationsFile());
    std::vector<std::string> lines;
    for (const es::PendingNotification& p : plan.Pending()) lines.push_back(es::DescribeNotification(p));
    if (lines.empty()) lines.push_back("no notifications planned (" + plan.path() + ")");
    return lines;
}

}  // namespace game
