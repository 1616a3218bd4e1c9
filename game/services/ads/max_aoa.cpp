/*
 * Runs the app-open advert cycle: the ready signal attaches the handlers and loads the first
 * advert, a resume shows it, and closing it loads the next. Showing depends on isShowAds and
 * isShowAoA, both read from the root manager on each attempt. The key, unit and currency come from
 * the shared advert settings.
 */
#include "game/services/ads/max_aoa.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/services/mediation_client.h"
#include "game/core/root_manager.h"
#include "game/services/ads/ads_settings.h"
#include "game/services/ads/revenue_reports.h"

namespace game {

namespace es = engine::services;

RB_COMPONENT(MaxAOA) { f.Field("obj", &MaxAOA::obj); }

void MaxAOA::Awake() {
    AwakePersistent();
    // False for a duplicate, whose Start then returns before touching the mediation client.
    registered_ = Instance.get() == this;
}

void MaxAOA::Start() {
    if (!registered_) return;  // a copy waiting for its removal
    es::MediationClient& client = es::MediationClient::Current();
    if (MaxSdkKey.empty()) MaxSdkKey = AdsSettings::Current().sdkKey;
    // Registered before InitializeSdk so that the ready signal finds its listener.
    client.OnSdkInitialized(this, [this](const es::SdkConfiguration&) { OnAppOpenSdkInitialized(); });
    client.SetSdkKey(MaxSdkKey);
    client.InitializeSdk();
}

void MaxAOA::OnAppOpenSdkInitialized() {
    es::AdEvents& ev = es::MediationClient::Current().Events(es::AdFormat::AppOpen);
    ev.hidden.Add(this, [this](const std::string&, const es::AdInfo&) { LoadAppOpen(); });
    ev.revenuePaid.Add(this, [](const std::string&, const es::AdInfo& info) {
        engine::LogInfo("ads: app-open paid");
        ReportPaidImpression(info, AdsSettings::Current());
    });
    LoadAppOpen();
}

void MaxAOA::LoadAppOpen() {
    es::MediationClient::Current().LoadAd(es::AdFormat::AppOpen, AdsSettings::Current().appOpenUnit);
}

// A missing root manager counts as adverts off. An advert that is not ready is requested for a
// later attempt, not shown by this call.
void MaxAOA::ShowAdIfReady() {
    RootManager* root = RootManager::Instance.get();
    if (!root || !root->isShowAds) return;
    es::MediationClient& client = es::MediationClient::Current();
    const std::string& unit = AdsSettings::Current().appOpenUnit;
    if (!client.IsAdReady(es::AdFormat::AppOpen, unit)) {
        LoadAppOpen();
        return;
    }
    if (root->isShowAoA) client.ShowAd(es::AdFormat::AppOpen, unit);
}

void MaxAOA::OnApplicationPause(bool paused) {
    if (!paused) ShowAdIfReady();
}

void MaxAOA::GameActive() {
    // Empty references in the scene list are skipped.
    for (const auto& o : obj)
        if (o) o->SetActive(true);
}

}  // namespace game
