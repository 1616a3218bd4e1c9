#pragma once
// How a canvas maps its units to screen pixels. ScaleWithScreenSize lays the interface out for
// `referenceResolution` and scales it by the screen's width (match 0), its height (match 1) or a
// blend between them (on a log scale, so a weight of 0.5 treats wider and taller alike); or, with
// `screenMatchMode` "shorterSide", by the screen's shorter side against the reference's, so a
// turned window keeps the size of its text and the canvas is at least the reference's shorter
// side in both directions. Either way the scale stops at `minScale`, so a small window keeps its
// text legible and the interface reflows to the larger canvas instead.
#include <string_view>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/math.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, ShorterSide };

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1280, 720};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0..1
    float scaleFactor = 1;         // ConstantPixelSize
    float minScale = 0;            // ScaleWithScreenSize: screen pixels a unit at least (0: none)

    void SetMatchWidthOrHeight(float weight);
    // Screen pixels per canvas unit for a screen of that size.
    float ScaleFor(float screenWidth, float screenHeight) const;
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::ScaleMode> {
    static constexpr std::pair<std::string_view, ui::ScaleMode> values[] = {
        {"constantPixelSize", ui::ScaleMode::ConstantPixelSize},
        {"scaleWithScreenSize", ui::ScaleMode::ScaleWithScreenSize}};
};
template <>
struct EnumNames<ui::ScreenMatchMode> {
    static constexpr std::pair<std::string_view, ui::ScreenMatchMode> values[] = {
        {"matchWidthOrHeight", ui::ScreenMatchMode::MatchWidthOrHeight},
        {"shorterSide", ui::ScreenMatchMode::ShorterSide}};
};
}  // namespace engine
