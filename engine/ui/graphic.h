#pragma once
// Base of every drawn user-interface element (images, labels). `color` is the designer's
// colour; `tint` is set at run time by the control that owns the graphic (pressed, disabled).
// Elements with raycastTarget are found by the hit test.
#include <string_view>

#include "engine/anim/animatable.h"
#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {
class Painter;
}

namespace engine::ui {

class RectTransform;

class Graphic : public Component, public Animatable {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    Color tint = Color::White();

    RectTransform* rectTransform() const;
    Color drawColor() const { return color * tint; }

    // Draws into the element's rectangle; `scale` is screen pixels per canvas unit.
    virtual void DrawGraphic(Painter& painter, const RectTransform& rect, float scale) = 0;
    bool SetAnimatedValue(std::string_view property, float value) override;
};

}  // namespace engine::ui
