/*
 * Counts and logs vibration requests, and owns the instance Current() shares.
 */
#include "engine/core/platform.h"

#include "engine/core/log.h"

namespace engine {

void Platform::Vibrate() {
    ++vibrations;
    LogDebug("vibrate");
}

Platform& Platform::Current() {
    static Platform platform;
    return platform;
}

}  // namespace engine
