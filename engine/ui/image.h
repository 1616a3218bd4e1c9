#pragma once
// A user-interface picture: a sprite (or flat colour without one) drawn into the element's
// rectangle, whole, sliced by the sprite's border, or partly filled (progress bars, cool-downs).
#include <string_view>
#include <utility>

#include "engine/render/sprite_ref.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    SpriteRef sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;  // 0..1; SetFillAmount clamps, drawing clamps what code wrote directly
    bool preserveAspect = false;

    void SetFillAmount(float amount);
    void SetSprite(SpritePtr s) { sprite = SpriteRef(std::move(s)); }

    void DrawGraphic(Painter& painter, const RectTransform& rect, float scale) override;
    bool SetAnimatedValue(std::string_view property, float value) override;

private:
    void DrawFilled(Painter& painter, const RectTransform& rect, const Sprite* s, Vec2 lo, Vec2 hi);
    void DrawSliced(Painter& painter, const RectTransform& rect, const Sprite& s, float scale);
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::ImageType> {
    static constexpr std::pair<std::string_view, ui::ImageType> values[] = {
        {"simple", ui::ImageType::Simple}, {"sliced", ui::ImageType::Sliced}, {"filled", ui::ImageType::Filled}};
};
template <>
struct EnumNames<ui::FillMethod> {
    static constexpr std::pair<std::string_view, ui::FillMethod> values[] = {
        {"horizontal", ui::FillMethod::Horizontal}, {"vertical", ui::FillMethod::Vertical},
        {"radial360", ui::FillMethod::Radial360}};
};
}  // namespace engine
