/*
 * Keeps one app-open advert loaded and shows it when the application resumes or a caller asks.
 * Start registers for the ready signal, which attaches the handlers and requests the first advert;
 * closing an advert requests the next. Showing needs both isShowAds and isAppOpenAdAllowed on the
 * root manager.
 */
#include "game/services/ads/app_open_ads.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/services/mediation_client.h"
#include "game/core/root_manager.h"
#include "game/services/ads/ads_settings.h"
#include "game/services/ads/revenue_reports.h"

namespace game {

namespace es = engine::services;

RB_COMPONENT(AppOpenAds) { f.Field("obj", &AppOpenAds::obj); }

void AppOpenAds::Awake() {
    AwakePersistent();
    // Start checks this, so a duplicate neither adds handlers nor starts the client a second time.
    registered_ = Instance.get() == this;
}

void AppOpenAds::Start() {
    if (!registered_) return;  // a copy waiting for its removal
    es::MediationClient& client = es::MediationClient::Current();
    if (MaxSdkKey.empty()) MaxSdkKey = AdsSettings::Current().sdkKey;
    client.OnSdkInitialized(this, [this](const es::SdkConfiguration&) { OnAppOpenSdkInitialized(); });
    client.SetSdkKey(MaxSdkKey);
    client.InitializeSdk();
}

void AppOpenAds::OnAppOpenSdkInitialized() {
    es::AdEvents& ev = es::MediationClient::Current().Events(es::AdFormat::AppOpen);
    ev.hidden.Add(this, [this](const std::string&, const es::AdInfo&) { LoadAppOpen(); });
    ev.revenuePaid.Add(this, [](const std::string&, const es::AdInfo& info) {
        engine::LogInfo("ads: app-open paid");
        ReportPaidImpression(info, AdsSettings::Current());
    });
    LoadAppOpen();
}

void AppOpenAds::LoadAppOpen() {
    es::MediationClient::Current().LoadAd(es::AdFormat::AppOpen, AdsSettings::Current().appOpenUnit);
}

// When nothing is loaded this call only requests an advert, and a later resume can show it.
void AppOpenAds::ShowAdIfReady() {
    RootManager* root = RootManager::Instance.get();
    if (!root || !root->isShowAds) return;
    es::MediationClient& client = es::MediationClient::Current();
    const std::string& unit = AdsSettings::Current().appOpenUnit;
    if (!client.IsAdReady(es::AdFormat::AppOpen, unit)) {
        LoadAppOpen();
        return;
    }
    // Checked last, so a load is still requested while showing is held back, as it is during a
    // rewarded advert.
    if (root->isAppOpenAdAllowed) client.ShowAd(es::AdFormat::AppOpen, unit);
}

void AppOpenAds::OnApplicationPause(bool paused) {
    if (!paused) ShowAdIfReady();
}

void AppOpenAds::GameActive() {
    for (const auto& o : obj)
        if (o) o->SetActive(true);
}

}  // namespace game
