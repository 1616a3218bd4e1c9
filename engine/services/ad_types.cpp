/*
 * Maps advert formats and error codes to fixed text; the pointers refer to string literals, so
 * callers may keep them and must not free them.
 */
#include "engine/services/ad_types.h"

namespace engine::services {

// These labels are not the enumerator names: Interstitial gives "INTER".
const char* AdFormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "BANNER";
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::AppOpen: return "APPOPEN";
    }
    // Reached only by a value that matches no enumerator, such as a cast integer.
    return "?";
}

const char* AdErrorCodeName(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::Unspecified: return "Unspecified";
        case AdErrorCode::NoFill: return "NoFill";
        case AdErrorCode::NetworkError: return "NetworkError";
        case AdErrorCode::NetworkTimeout: return "NetworkTimeout";
        case AdErrorCode::AdNotReady: return "AdNotReady";
        case AdErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
        case AdErrorCode::DisplayFailed: return "DisplayFailed";
    }
    return "?";
}

}  // namespace engine::services
