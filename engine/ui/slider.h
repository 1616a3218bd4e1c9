#pragma once
// A slider between `minValue` and `maxValue` (left to right, or bottom to top when vertical):
// the value is always kept inside the range (and whole when wholeNumbers). Dragging over it
// sets the value; `fillRect` stretches to the value and `handleRect` sits at it.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_call.h"

namespace engine::ui {

class RectTransform;

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event onValueChanged;
    std::vector<UiCall> calls;  // called with the new value

    float value() const { return value_; }
    // Clamps into the range; raises onValueChanged when the value changed.
    void SetValue(float v);
    // Sets without raising the change handlers.
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(Lerp(minValue, maxValue, t)); }

    void PointerDown(Vec2 screen) override;
    void PointerDrag(Vec2 screen) override;
    void PointerUp(Vec2 screen, bool over) override;
    void Awake() override;
    void LateUpdate() override;

    float initialValue = 0;  // template field "value"

private:
    float Clamp(float v) const;
    void UpdateVisuals();
    float value_ = 0;
};

}  // namespace engine::ui
