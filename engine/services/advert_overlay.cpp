#include "engine/services/advert_overlay.h"

#include <cmath>

#include "engine/core/world.h"

namespace engine::services {

void AdvertOverlay::Present(AdFormat format, const AdInfo&) {
    open_ = true;
    format_ = format;
    remaining_ = closeAfter_;
}

void AdvertOverlay::Tick(float realSeconds) {
    if (open_ && remaining_ > 0) remaining_ -= realSeconds;
}

bool AdvertOverlay::PressClose() {
    if (!closeAvailable()) return false;
    open_ = false;
    client_.FinishShowing(true);
    return true;
}

std::string AdvertOverlay::closeCaption() const {
    if (remaining_ <= 0) return "Close";
    return "Close in " + std::to_string(static_cast<int>(std::ceil(remaining_)));
}

void AdvertOverlay::Render() {
    if (World* w = World::CurrentOrNull()) Tick(w->clock().unscaledDeltaTime);
    // Drawing goes through the user-interface layer once the window build has one.
}

}  // namespace engine::services
