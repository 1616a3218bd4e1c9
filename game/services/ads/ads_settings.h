#pragma once
// The advert settings of this build, read from data/services/ads.json: the mediation key, the
// four unit identifiers, the attribution texts, and how the stand-in network answers.
// Keys and identifiers are secrets of the publisher account: never log them.
#include <map>
#include <string>

#include "engine/services/mediation_client.h"

namespace game {

struct AdsSettings {
    std::string sdkKey;
    std::string bannerUnit;
    std::string interstitialUnit;
    std::string rewardedUnit;
    std::string appOpenUnit;
    std::string attributionSource;
    std::string currency;
    float overlayCloseSeconds = 5;
    std::map<engine::services::AdFormat, engine::services::AdScript> standIn;

    // What the managers use; the start-up loads it.
    static AdsSettings& Current();
};

// Throws DataError naming the file and the field at fault.
AdsSettings LoadAdsSettings(const std::string& path);

}  // namespace game
