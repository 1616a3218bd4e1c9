#include "game/ui/rewarded_offer.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/core/root_manager.h"
#include "game/core/storage_utility.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/analytics_front.h"

namespace game {

void OnRewardedAnswer(bool earned, const std::function<void()>& pay, const std::string& event) {
    if (!earned) return;
    if (AdsManager* ads = AdsManager::Instance.get()) ads->LoadRewardedAd();
    pay();
    if (AnalyticsFront* analytics = AnalyticsFront::Instance.get()) analytics->LogEventWithString(event);
}

void WatchRewardedVideo(engine::Component& popup, const engine::Ref<engine::GameObject>& noInternet,
                        std::function<void()> pay, std::string event) {
    if (StorageUtility::IsInternetAvailable()) {
        if (AdsManager* ads = AdsManager::Instance.get()) {
            // The answer may come after the popup is gone (a scene change): then it pays nothing.
            engine::Ref<engine::Component> alive(&popup);
            ads->ShowVideoReward([alive, pay, event](bool earned) {
                if (alive) OnRewardedAnswer(earned, pay, event);
            });
        }
    } else if (noInternet) {
        noInternet->SetActive(true);
    }
    // Without a root manager nothing says adverts are off, so nothing is given away.
    const RootManager* root = RootManager::Instance.get();
    if (!root || root->isShowAds) return;
    pay();
}

}  // namespace game
