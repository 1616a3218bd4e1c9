/*
 * Turns a screen size into screen pixels per canvas unit, by a fixed factor or by comparing the
 * screen with the reference resolution.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.h"

namespace engine::ui {

RB_COMPONENT(CanvasScaler) {
    f.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    f.Field("referenceResolution", &CanvasScaler::referenceResolution, range::kPositive);
    f.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
    f.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, range::kProbability);
    f.Field("scaleFactor", &CanvasScaler::scaleFactor, range::kPositive);
    f.Field("minScale", &CanvasScaler::minScale, range::kNonNegative);
}

void CanvasScaler::SetMatchWidthOrHeight(float weight) { matchWidthOrHeight = std::clamp(weight, 0.0f, 1.0f); }

float CanvasScaler::ScaleFor(float w, float h) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    // A size of zero or less has no usable ratio or logarithm, so the scale falls back to 1,
    // without the minScale floor.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1;
    float scale = 0;
    if (screenMatchMode == ScreenMatchMode::ShorterSide) {
        scale = std::min(w, h) / std::min(referenceResolution.x, referenceResolution.y);
    } else {
        const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        // A 2560 by 720 screen against 1280 by 720 gives logs 1 and 0; match 0.5 blends them to
        // 0.5, a scale of about 1.41.
        const float logW = std::log2(w / referenceResolution.x), logH = std::log2(h / referenceResolution.y);
        scale = std::exp2(Lerp(logW, logH, m));
    }
    return std::max(scale, minScale);
}

}  // namespace engine::ui
