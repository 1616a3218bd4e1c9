#pragma once
// Records the advertising mediation client hands to its listeners.
#include <string>

namespace engine::services {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
const char* AdFormatLabel(AdFormat format);  // as reported in impression records

enum class AdErrorCode {
    Unspecified,
    NoFill,
    NetworkError,
    NetworkTimeout,
    AdNotReady,
    FullscreenAdAlreadyShowing,
    DisplayFailed,
};
const char* AdErrorCodeName(AdErrorCode code);

struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

// One impression (or one loaded advert, before it is shown).
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // in the currency of the mediation account, per impression
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// What the client reports once it is ready; nothing in it is needed by callers yet.
struct SdkConfiguration {
    bool testMode = false;
};

enum class BannerPosition { TopCenter, BottomCenter };

}  // namespace engine::services
