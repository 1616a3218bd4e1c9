/*
 * Gives each test a private set of service clients, fixed advert settings and a running world, all
 * made current in the constructor. Tests move time with Run, switch the network with SetOnline,
 * and then read what happened through Stats and Reports. Analytics and attribution write to one
 * shared log, so Reports sees both and picks lines by kind. Preferences, clients, settings and
 * reachability are reached through global access points, so the destructor resets all but the
 * settings, which the next constructor overwrites.
 */
#pragma once
// A world with the root manager and every stand-in client made current, reports kept in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/services/analytics_client.h"
#include "engine/services/attribution_client.h"
#include "engine/services/dependency_check.h"
#include "engine/services/mediation_client.h"
#include "engine/services/notification_scheduler.h"
#include "engine/services/remote_config.h"
#include "engine/services/service_clients.h"
#include "engine/storage/preferences.h"
#include "game/core/root_manager.h"
#include "game/services/ads/ads_settings.h"
#include "support/temp_folder.h"

namespace es = engine::services;

struct ServicesFixture : ::testing::Test {
    TempFolder dir;
    // Members are built in the order they are declared: dir comes before everything that asks it
    // for a path, and reports before the two clients that take it.
    engine::Preferences prefs{dir.File("prefs.json")};
    es::ReportLog reports;
    es::MediationClient mediation;
    es::AnalyticsClient analytics{reports};
    es::AttributionClient attribution{reports};
    es::DependencyCheck dependencies;
    es::RemoteConfigClient remoteConfig{dir.File("service.json")};
    es::NotificationScheduler notifications{dir.File("notifications.json")};
    engine::World world;  // last: its objects go while the clients still exist
    game::RootManager* root = nullptr;

    ServicesFixture() {
        engine::Preferences::SetCurrent(&prefs);
        es::ServiceClients{&mediation, &analytics, &attribution, &remoteConfig, &dependencies, &notifications}
            .MakeCurrent();
        game::AdsSettings& ads = game::AdsSettings::Current();
        // The settings are one shared object held by reference. Emptying it first drops whatever
        // an earlier test left in fields not set below.
        ads = {};
        ads.sdkKey = "test-key";
        ads.bannerUnit = "unit-banner";
        ads.interstitialUnit = "unit-inter";
        ads.rewardedUnit = "unit-reward";
        ads.appOpenUnit = "unit-open";
        ads.attributionSource = "source";
        ads.currency = "EUR";
        for (es::AdFormat f : {es::AdFormat::Interstitial, es::AdFormat::Rewarded, es::AdFormat::AppOpen})
            mediation.Script(f).loadSeconds = 0.5f;
        // Created after the clients and settings are in place, so the manager never meets a
        // half-prepared set. The world owns it; root is only a pointer into that world.
        root = world.CreateObject("RootManager").AddComponent<game::RootManager>();
    }
    ~ServicesFixture() override {
        // This body runs before the members are destroyed, so the world's objects go when the
        // clients are no longer current, though the client objects still exist.
        engine::Platform::Current().reachability = engine::Reachability::ViaLocalNetwork;
        es::ServiceClients{}.MakeCurrent();
        engine::Preferences::SetCurrent(nullptr);
    }

    void Run(float seconds, float dt = 1.0f / 60.0f) { world.Advance(seconds, dt); }
    void SetOnline(bool on) {
        engine::Platform::Current().reachability =
            on ? engine::Reachability::ViaLocalNetwork : engine::Reachability::NotReachable;
    }
    const es::AdUnitStats& Stats(es::AdFormat f) const {
        const game::AdsSettings& a = game::AdsSettings::Current();
        // Formats other than the three named fall through to the banner unit.
        const std::string& unit = f == es::AdFormat::Interstitial ? a.interstitialUnit
                                  : f == es::AdFormat::Rewarded   ? a.rewardedUnit
                                  : f == es::AdFormat::AppOpen    ? a.appOpenUnit
                                                                  : a.bannerUnit;
        return mediation.Stats(f, unit);
    }
    // Report lines of one kind ("event", "ad_revenue", ...), oldest first.
    std::vector<nlohmann::json> Reports(const std::string& kind) const {
        std::vector<nlohmann::json> out;
        for (const auto& r : reports.recent())
            if (r["kind"] == kind) out.push_back(r);
        return out;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        for (const auto& r : Reports("event")) out.push_back(r["name"]);
        return out;
    }
};
