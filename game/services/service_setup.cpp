/*
 * Builds the service clients of a run, makes them current and owns them until the next set-up or
 * the end of the program. SetUpServices loads the settings first, then replaces the single
 * ServiceHost, whose constructor reads the settings now in use. ShowAdvertsOnScreen can afterwards
 * attach an overlay to that host. Listing the planned notifications needs no host, as it opens the
 * plan file through a scheduler of its own.
 */
#include "game/services/service_setup.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/services/advert_overlay.h"
#include "engine/services/analytics_client.h"
#include "engine/services/attribution_client.h"
#include "engine/services/dependency_check.h"
#include "engine/services/mediation_client.h"
#include "engine/services/notification_scheduler.h"
#include "engine/services/remote_config.h"
#include "engine/services/service_clients.h"
#include "engine/services/user_data.h"
#include "engine/storage/preferences.h"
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
        // Loaded points into this host's own table, so it must be cleared before the members go.
        NotificationData::Loaded() = nullptr;
        // The stored world pointer is just compared until it proves to be the current world; a
        // world that is no longer current is not touched.
        if (overlay && overlayWorld && overlayWorld == engine::World::CurrentOrNull()) overlayWorld->RemoveSystem(overlay.get());
        // An empty set of clients replaces the pointers to this host's members before they are
        // destroyed.
        es::ServiceClients{}.MakeCurrent();
    }
    void MakeCurrent() {
        es::ServiceClients{&mediation, &analytics, &attribution, &remoteConfig, &dependencies, &notifications}
            .MakeCurrent();
    }

    // Declared before the analytics and attribution clients, which are built with it: members are
    // constructed in this order and destroyed in reverse.
    es::ReportLog reports;
    es::MediationClient mediation;
    es::AnalyticsClient analytics;
    es::AttributionClient attribution;
    es::RemoteConfigClient remoteConfig;
    es::DependencyCheck dependencies;
    es::NotificationScheduler notifications;
    // Placed after the mediation client it is built with, so it is destroyed first.
    std::unique_ptr<es::AdvertOverlay> overlay;
    engine::World* overlayWorld = nullptr;
    NotificationData notificationTable;
};

std::unique_ptr<ServiceHost>& Host() {
    static std::unique_ptr<ServiceHost> host;
    return host;
}

// Beside the preferences file in use (a test's own store keeps a test's files), else the
// platform's user data folder.
std::string Folder() {
    try {
        std::filesystem::path prefs = engine::Preferences::Current().path();
        // A bare file name has no parent folder and, like a logic_error from the store, falls
        // through to the user data folder. Preferences at "saves/prefs.json" give "saves".
        if (prefs.has_parent_path()) return prefs.parent_path().string();
    } catch (const std::logic_error&) {
    }
    return es::UserDataFolder(engine::Platform::Current().applicationIdentifier);
}

}  // namespace

std::string PlannedNotificationsFile() { return Folder() + "/notifications.json"; }

void SetUpServices(const std::string& dataDir) {
    const std::string dir = dataDir + "/services/";
    // All three files are loaded into locals first, so an error in one leaves the settings and
    // host in use as they were.
    AdsSettings ads = LoadAdsSettings(dir + "ads.json");
    AnalyticsSettings analytics = LoadAnalyticsSettings(dir + "analytics.json", dataDir);
    NotificationData table = LoadNotificationData(dir + "notifications.json");
    AdsSettings::Current() = std::move(ads);
    // Must come before the host is built, since its constructor takes the report file and
    // remote-configuration path from Current.
    AnalyticsSettings::Current() = std::move(analytics);

    // The old host goes first, so its destructor cannot undo what is installed below and two hosts
    // never exist together.
    Host().reset();
    Host() = std::make_unique<ServiceHost>(Folder());
    ServiceHost& host = *Host();
    host.notificationTable = std::move(table);
    // The host is on the heap and keeps the table as a member, so this address holds for as long
    // as the host does.
    NotificationData::Loaded() = &host.notificationTable;
    for (const auto& [format, script] : AdsSettings::Current().standIn) host.mediation.Script(format) = script;
    host.MakeCurrent();
}

void ShowAdvertsOnScreen(engine::World& world) {
    ServiceHost* host = Host().get();
    // Does nothing before SetUpServices, and a second call keeps the first overlay and its world.
    if (!host || host->overlay) return;
    host->overlay = std::make_unique<es::AdvertOverlay>(host->mediation, AdsSettings::Current().overlayCloseSeconds);
    host->mediation.SetPresenter(host->overlay.get());
    world.AddSystem(host->overlay.get());
    // Remembered so that the host's destructor can take the overlay out of the world again.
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
