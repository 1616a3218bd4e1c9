#pragma once
// The game's one front to the advertising mediation client: banner, interstitial (with the
// match board's cap) and rewarded adverts, and the revenue reports of paid impressions. Kept
// across scene loads; reached through Singleton<AdsManager>::Instance.
//
// A rewarded request answers its callback at most once: true when the reward is earned, false
// when no advert became ready within kRewardWaitSeconds of game time; a request that ends any
// other way (closed early, overlay closed, display failure, replaced) drops its callback.
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/services/ad_types.h"
#include "game/core/singleton.h"

namespace engine {
class GameObject;
}
namespace engine::services {
class MediationClient;
}

namespace game {

class RootManager;
struct AdsSettings;

class AdsManager : public Singleton<AdsManager> {
public:
    static constexpr float kRewardWaitSeconds = 5.0f;
    static constexpr float kResumeAdDelaySeconds = 0.5f;
    static constexpr const char* kResumeAdsFlagKey = "KEY_RESUME_ADS";

    // Scene values. An empty key is taken from the advert settings.
    std::string MaxSdkKey;
    engine::Ref<engine::GameObject> _loadingAds;       // shown while a rewarded advert is awaited
    engine::Ref<engine::GameObject> btn_X_ads;         // its close button: a press runs OnCloseLoadingButton
    engine::Ref<engine::GameObject> loadAd_ResumeApp;  // shown while the resume-app advert is awaited

    // State.
    int countLoadInterstitial = 0;
    bool watchVideoSucceeded = false;
    engine::RoutineHandle _timerOutVideoReward = 0;
    std::function<void(bool)> onComplete;
    engine::RoutineHandle loadingResumeApp = 0;
    std::function<void()> _completeResumeApp;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Banner.
    void showBanner();
    void HideBanner();
    // The application gained or lost focus (called by the application layer).
    void OnApplicationFocus(bool hasFocus) override;

    // Interstitial.
    void showInterstitial();
    void showInterstitialFocus();
    void LoadInter();

    // Rewarded.
    void ShowVideoReward(std::function<void(bool)> callback);
    bool isAvailableVideo() const;
    void LoadRewardedAd();
    void OnCloseLoadingButton();

    void Analytics_SendEvent_ViewAds(const engine::services::AdInfo& impression);

private:
    engine::services::MediationClient& Client() const;
    const AdsSettings& Settings() const;
    RootManager* Root() const;
    bool AdsOn() const;
    void SetAppOpenAdAllowed(bool on) const;
    void SetOverlay(const engine::Ref<engine::GameObject>& overlay, bool on) const;

    void OnAdsSdkInitialized();
    void SetUpBanner();
    void SetUpInterstitial();
    void SetUpRewarded();
    void LoadInterstitialAd();

    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed(const engine::services::AdError& error);
    void OnInterstitialDisplayFailed(const engine::services::AdError& error);
    void OnInterstitialHidden();
    void CompleteResumeApp();
    engine::Routine ResumeAppAdRoutine(std::function<void()> complete);
    void HideResumeOverlay();

    void OnRewardedDisplayFailed(const engine::services::AdError& error);
    void OnRewardedReceivedReward();
    void OnRewardedHidden();
    void StopRewardWait();
    void CancelRewardWait();
    void Answer(bool earned);
    engine::Routine RewardTimeoutRoutine();
    engine::Routine AfterRewardedClosed();

    bool registered_ = false;
};

}  // namespace game
