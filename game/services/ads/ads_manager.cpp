/*
 * Turns the mediation client's events into game state. Start asks for the SDK's ready signal, and
 * that signal attaches the banner, interstitial and rewarded handlers and requests the first
 * adverts. After that an interstitial or rewarded request shows a ready advert or asks for one to
 * be loaded, and the event handlers finish the job: they restore the app-open flag, hide overlays
 * and settle callbacks. The resume advert shares the interstitial unit and its handlers, and
 * differs there only in having _completeResumeApp set. Rewarded requests share onComplete,
 * _timerOutVideoReward and watchVideoSucceeded, so one request is tracked at a time.
 */
#include "game/services/ads/ads_manager.h"

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/services/mediation_client.h"
#include "engine/ui/button.h"
#include "game/core/game_controller.h"
#include "game/core/root_manager.h"
#include "game/core/service_hooks.h"
#include "game/core/storage_utility.h"
#include "game/services/ads/ads_settings.h"
#include "game/services/ads/revenue_reports.h"
#include "game/services/analytics/analytics_front.h"

namespace game {

namespace es = engine::services;
using es::AdFormat;

RB_COMPONENT(AdsManager) {
    f.Field("_loadingAds", &AdsManager::_loadingAds);
    f.Field("btn_X_ads", &AdsManager::btn_X_ads);
    f.Field("loadAd_ResumeApp", &AdsManager::loadAd_ResumeApp);
}

namespace {
// With no analytics front registered the event is dropped silently, so advert handlers can call
// this at any point in start-up or shutdown.
void LogAnalyticsEvent(const std::string& name) {
    if (AnalyticsFront* front = AnalyticsFront::Instance.get()) front->LogEventWithString(name);
}
}  // namespace

es::MediationClient& AdsManager::Client() const { return es::MediationClient::Current(); }
const AdsSettings& AdsManager::Settings() const { return AdsSettings::Current(); }
RootManager* AdsManager::Root() const { return RootManager::Instance.get(); }
// Without a root manager there are no build flags to allow adverts.
bool AdsManager::AdsOn() const { return Root() && Root()->isShowAds; }
// AppOpenAds::ShowAdIfReady reads this flag and shows nothing while it is false, so an app-open
// advert cannot follow directly on one the player has just closed. A path that clears the flag
// must lead to a handler that sets it again, otherwise app-open adverts stay blocked.
void AdsManager::SetAppOpenAdAllowed(bool on) const {
    if (RootManager* root = Root()) root->isAppOpenAdAllowed = on;
}
void AdsManager::SetOverlay(const engine::Ref<engine::GameObject>& overlay, bool on) const {
    if (overlay) overlay->SetActive(on);
}

// --- life ---

void AdsManager::Awake() {
    AwakePersistent();
    // A duplicate from a newly loaded scene must not take over the hooks of the instance that is
    // kept.
    if (Instance.get() != this) return;
    registered_ = true;
    ServiceHooks::ShowInterstitial = [this] { showInterstitial(); };
    ServiceHooks::LoadInterstitial = [this] { LoadInter(); };
}

void AdsManager::OnDestroy() {
    // The hooks capture a bare this, so they must be emptied before the object goes. Only the
    // registered instance does so; a duplicate being removed would otherwise disconnect the live
    // manager.
    if (registered_) {
        ServiceHooks::ShowInterstitial = nullptr;
        ServiceHooks::LoadInterstitial = nullptr;
    }
    Singleton<AdsManager>::OnDestroy();
}

void AdsManager::Start() {
    if (!registered_) return;  // a copy waiting for its removal
    countLoadInterstitial = 0;
    if (MaxSdkKey.empty()) MaxSdkKey = Settings().sdkKey;
    // The listener is added and the key set before InitializeSdk, so the ready signal cannot
    // arrive with nobody listening.
    Client().OnSdkInitialized(this, [this](const es::SdkConfiguration&) { OnAdsSdkInitialized(); });
    Client().SetSdkKey(MaxSdkKey);
    Client().InitializeSdk();
    if (btn_X_ads)
        if (auto* button = btn_X_ads->GetComponent<engine::ui::Button>())
            button->onClick.Add(this, [this] { OnCloseLoadingButton(); });
}

void AdsManager::OnAdsSdkInitialized() {
    engine::LogInfo("ads: mediation ready, setting up banner, interstitial and rewarded");
    SetUpBanner();
    SetUpInterstitial();
    SetUpRewarded();
}

// --- banner ---

void AdsManager::SetUpBanner() {
    es::AdEvents& ev = Client().Events(AdFormat::Banner);
    ev.loaded.Add(this, [](const std::string&, const es::AdInfo&) { engine::LogInfo("ads: banner loaded"); });
    ev.loadFailed.Add(this, [](const std::string&, const es::AdError& e) {
        engine::LogInfo("ads: banner failed to load: ", es::AdErrorCodeName(e.code));
    });
    ev.clicked.Add(this, [](const std::string&, const es::AdInfo&) { engine::LogInfo("ads: banner clicked"); });
    // Banners get no revenue report.
    ev.revenuePaid.Add(this, [](const std::string&, const es::AdInfo&) { engine::LogInfo("ads: banner paid"); });
    if (!AdsOn()) return;  // with adverts off nothing is loaded, the banner included
    Client().CreateBanner(Settings().bannerUnit, es::BannerPosition::BottomCenter);
    Client().SetBannerBackgroundColor(Settings().bannerUnit, engine::Color::Black());
}

void AdsManager::showBanner() {
    if (!AdsOn()) return;
    if (StorageUtility::IsInternetAvailable()) return;
    Client().HideBanner(Settings().bannerUnit);
}

void AdsManager::HideBanner() {
    if (AdsOn()) Client().HideBanner(Settings().bannerUnit);
}

void AdsManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    engine::LogInfo("ads: focus regained");
    showBanner();
}

// --- interstitial ---

void AdsManager::SetUpInterstitial() {
    // Handlers are attached before the first load, so the outcome of that load is already heard.
    // They are attached with adverts off too; only the load itself depends on AdsOn.
    es::AdEvents& ev = Client().Events(AdFormat::Interstitial);
    ev.loaded.Add(this, [this](const std::string&, const es::AdInfo&) { OnInterstitialLoaded(); });
    ev.loadFailed.Add(this, [this](const std::string&, const es::AdError& e) { OnInterstitialLoadFailed(e); });
    ev.displayFailed.Add(
        this, [this](const std::string&, const es::AdError& e, const es::AdInfo&) { OnInterstitialDisplayFailed(e); });
    ev.hidden.Add(this, [this](const std::string&, const es::AdInfo&) { OnInterstitialHidden(); });
    ev.revenuePaid.Add(this, [this](const std::string&, const es::AdInfo& info) {
        ReportPaidImpression(info, Settings());
    });
    LoadInterstitialAd();
}

void AdsManager::LoadInterstitialAd() {
    if (AdsOn()) Client().LoadAd(AdFormat::Interstitial, Settings().interstitialUnit);
}
void AdsManager::LoadInter() { LoadInterstitialAd(); }

// An advert that is not ready is only requested: this call shows nothing, and the caller has to
// ask again later. Readiness is tested before the cap, so a load is requested even while the cap
// is closed.
void AdsManager::showInterstitial() {
    if (!AdsOn()) return;
    if (!Client().IsAdReady(AdFormat::Interstitial, Settings().interstitialUnit)) {
        LoadInterstitialAd();
        return;
    }
    // Root() needs no null check here because AdsOn has already returned false without a root
    // manager.
    if (!Root()->isCapInter) return;  // the loaded advert waits for the cap to open
    SetAppOpenAdAllowed(false);
    Client().ShowAd(AdFormat::Interstitial, Settings().interstitialUnit);
}

void AdsManager::OnInterstitialLoaded() { countLoadInterstitial = 0; }

// The counter starts at 0. The first failure makes it 1 and loads again, a second makes it 2 and
// stops, and OnInterstitialLoaded puts it back to 0. This bound keeps a device without adverts
// from looping through failed loads.
void AdsManager::OnInterstitialLoadFailed(const es::AdError& error) {
    engine::LogInfo("ads: interstitial failed to load: ", es::AdErrorCodeName(error.code));
    // One failure after a success is retried at once; later ones wait for the next request.
    if (++countLoadInterstitial <= 1) LoadInterstitialAd();
}

// Also reached when a resume advert fails to show; CompleteResumeApp then takes its overlay down,
// and does nothing for an ordinary interstitial.
void AdsManager::OnInterstitialDisplayFailed(const es::AdError& error) {
    engine::LogInfo("ads: interstitial failed to show: ", es::AdErrorCodeName(error.code));
    SetAppOpenAdAllowed(true);
    CompleteResumeApp();
}

// Resume adverts use the same unit and so end here too, which means they also restart the board's
// cap. Without a board the cap step is skipped.
void AdsManager::OnInterstitialHidden() {
    if (GameController* board = GameController::Instance.get()) board->CappingInter();
    SetAppOpenAdAllowed(true);
    LogAnalyticsEvent(AnalyticsFront::INTERSTITIAL_ADS);
    CompleteResumeApp();
}

// The resume-app advert: a short overlay, then the interstitial unit itself.
void AdsManager::showInterstitialFocus() {
    HideResumeOverlay();
    if (!AdsOn() || !StorageUtility::IsInternetAvailable()) return;
    engine::LogInfo("ads: resume advert requested (flag ", StorageUtility::GetBool(kResumeAdsFlagKey, false), ")");
    if (Client().IsAdReady(AdFormat::Interstitial, Settings().interstitialUnit)) {
        // A second request within the delay replaces the first, so two routines never race to show
        // the same advert. A handle of 0 means that no routine is waiting.
        if (loadingResumeApp) StopCoroutine(loadingResumeApp);
        SetOverlay(loadAd_ResumeApp, true);
        loadingResumeApp = StartCoroutine(ResumeAppAdRoutine([this] { HideResumeOverlay(); }));
    } else {
        engine::LogInfo("ads: no interstitial for the resume advert yet");
        LoadInterstitialAd();
    }
}

// Readiness is checked again after the wait, because showInterstitial may have used the advert
// during the half second. The handle is cleared first, so a later request does not try to stop a
// routine that is past its wait. The callback is stored before ShowAd, so it is in place however
// soon the hidden or display-failed event comes.
engine::Routine AdsManager::ResumeAppAdRoutine(std::function<void()> complete) {
    co_await engine::WaitSeconds{kResumeAdDelaySeconds};
    loadingResumeApp = 0;
    if (Client().IsAdReady(AdFormat::Interstitial, Settings().interstitialUnit)) {
        _completeResumeApp = std::move(complete);
        Client().ShowAd(AdFormat::Interstitial, Settings().interstitialUnit);
    } else {
        HideResumeOverlay();
    }
}

void AdsManager::CompleteResumeApp() {
    // The member is emptied before the call, so the callback runs at most once even when both a
    // failure and a close are reported.
    if (auto complete = std::exchange(_completeResumeApp, nullptr)) complete();
}

void AdsManager::HideResumeOverlay() { SetOverlay(loadAd_ResumeApp, false); }

// --- rewarded ---

void AdsManager::SetUpRewarded() {
    es::AdEvents& ev = Client().Events(AdFormat::Rewarded);
    ev.loaded.Add(this, [](const std::string&, const es::AdInfo&) { engine::LogInfo("ads: rewarded loaded"); });
    ev.clicked.Add(this, [](const std::string&, const es::AdInfo&) { engine::LogInfo("ads: rewarded clicked"); });
    ev.displayed.Add(this, [this](const std::string&, const es::AdInfo&) {
        engine::LogInfo("ads: rewarded shown");
        SetOverlay(_loadingAds, false);
    });
    ev.displayFailed.Add(
        this, [this](const std::string&, const es::AdError& e, const es::AdInfo&) { OnRewardedDisplayFailed(e); });
    ev.rewardReceived.Add(
        this, [this](const std::string&, const es::AdReward&, const es::AdInfo&) { OnRewardedReceivedReward(); });
    ev.hidden.Add(this, [this](const std::string&, const es::AdInfo&) { OnRewardedHidden(); });
    ev.revenuePaid.Add(this, [this](const std::string&, const es::AdInfo& info) {
        engine::LogInfo("ads: rewarded paid");
        ReportPaidImpression(info, Settings());
    });
    LoadRewardedAd();
}

// Tells only whether an advert is loaded; it does not look at AdsOn, which ShowVideoReward checks
// for itself.
bool AdsManager::isAvailableVideo() const { return Client().IsAdReady(AdFormat::Rewarded, Settings().rewardedUnit); }
void AdsManager::LoadRewardedAd() {
    if (AdsOn()) Client().LoadAd(AdFormat::Rewarded, Settings().rewardedUnit);
}

void AdsManager::ShowVideoReward(std::function<void(bool)> callback) {
    if (!AdsOn()) return;
    engine::LogInfo("ads: rewarded requested");
    onComplete = std::move(callback);  // a newer request replaces the older one's callback
    if (!StorageUtility::IsInternetAvailable()) {
        onComplete = nullptr;
        return;
    }
    SetAppOpenAdAllowed(false);
    // Ends the wait of an earlier request, so at most one routine is polling and only one can show
    // an advert.
    StopRewardWait();
    if (isAvailableVideo()) {
        SetOverlay(_loadingAds, false);
        Client().ShowAd(AdFormat::Rewarded, Settings().rewardedUnit);
    } else {
        SetOverlay(_loadingAds, true);
        _timerOutVideoReward = StartCoroutine(RewardTimeoutRoutine());
    }
}

// Waits up to kRewardWaitSeconds of game time for an advert; shows it the moment it is ready.
engine::Routine AdsManager::RewardTimeoutRoutine() {
    // The load is requested once, and the loop then polls each frame. At 0.02 seconds a frame the
    // 5 second budget lasts about 250 frames.
    LoadRewardedAd();
    watchVideoSucceeded = false;
    float budget = kRewardWaitSeconds;
    engine::LogInfo("ads: waiting for a rewarded advert");
    while (true) {
        co_await engine::NextFrame{};
        budget -= engine::Time::deltaTime();
        // Readiness is tested before the budget, so an advert that arrives during one long frame
        // is still shown: a 6 second frame leaves the budget at -1, yet a ready advert wins.
        if (isAvailableVideo()) {
            // Cleared before ShowAd, because the reward handler calls StopRewardWait and must not
            // find the handle of this routine, which is already finishing.
            _timerOutVideoReward = 0;
            SetOverlay(_loadingAds, false);
            Client().ShowAd(AdFormat::Rewarded, Settings().rewardedUnit);
            co_return;
        }
        if (budget <= 0) break;
    }
    // The handle, overlay and app-open flag are settled before Answer, which comes last. The
    // callback may call ShowVideoReward again at once, and nothing after it undoes the state of
    // that new request.
    _timerOutVideoReward = 0;
    engine::LogInfo("ads: no rewarded advert in time");
    SetOverlay(_loadingAds, false);
    watchVideoSucceeded = false;
    SetAppOpenAdAllowed(true);
    Answer(false);
}

void AdsManager::Answer(bool earned) {
    // Taking the callback out first makes it run at most once, and a new callback stored during
    // the call is not wiped afterwards.
    if (auto callback = std::exchange(onComplete, nullptr)) callback(earned);
}

void AdsManager::StopRewardWait() {
    if (_timerOutVideoReward) StopCoroutine(std::exchange(_timerOutVideoReward, 0));
}

// The requester hears nothing in this case: the callback is dropped, not answered with false. The
// next advert is requested straight away.
void AdsManager::OnRewardedDisplayFailed(const es::AdError& error) {
    engine::LogInfo("ads: rewarded failed to show: ", es::AdErrorCodeName(error.code));
    onComplete = nullptr;
    SetOverlay(_loadingAds, false);
    SetAppOpenAdAllowed(true);
    LoadRewardedAd();
}

void AdsManager::OnRewardedReceivedReward() {
    engine::LogInfo("ads: reward earned");
    Answer(true);
    // Read by AfterRewardedClosed, which drops the pending callback only when no reward came.
    watchVideoSucceeded = true;
    SetOverlay(_loadingAds, false);
    StopRewardWait();
    LoadRewardedAd();
    LogAnalyticsEvent(std::string(AnalyticsFront::REWARD_ADS) + "completed");
}

void AdsManager::OnRewardedHidden() {
    engine::LogInfo("ads: rewarded closed");
    SetOverlay(_loadingAds, false);
    SetAppOpenAdAllowed(true);
    StartCoroutine(AfterRewardedClosed());
}

// One frame later, so a reward that came with the close is handled first.
engine::Routine AdsManager::AfterRewardedClosed() {
    co_await engine::NextFrame{};
    LoadRewardedAd();
    // No reward by now means the advert was closed early, so its callback is released without
    // being called.
    if (!watchVideoSucceeded) onComplete = nullptr;
    watchVideoSucceeded = false;
    StopRewardWait();
}

void AdsManager::OnCloseLoadingButton() {
    // The press counts only while the overlay is visible, so a late one cannot cancel an advert
    // that has already replaced the overlay.
    if (!_loadingAds || !_loadingAds->activeInHierarchy()) return;
    CancelRewardWait();
    SetOverlay(_loadingAds, false);
}

// Undoes what ShowVideoReward set up: the polling stops, the callback is dropped unanswered, and
// app-open adverts are allowed again.
void AdsManager::CancelRewardWait() {
    watchVideoSucceeded = false;
    StopRewardWait();
    onComplete = nullptr;
    SetAppOpenAdAllowed(true);
    engine::LogInfo("ads: rewarded wait cancelled");
}

void AdsManager::Analytics_SendEvent_ViewAds(const es::AdInfo& impression) {
    // The game:: prefix is needed: without it the name would resolve to this one-argument member
    // instead of the free function. This sends the analytics event alone, without the revenue
    // check or the attribution record of ReportPaidImpression.
    game::Analytics_SendEvent_ViewAds(impression, Settings());
}

}  // namespace game
