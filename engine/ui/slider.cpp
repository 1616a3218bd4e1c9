/*
 * Keeps a value within a range, shows it through the anchors of the fill and handle, and reports
 * changes. Pointer steps turn a screen point into a 0..1 position and end in SetValue, which
 * clamps, stores, updates the visuals and only then notifies, so handlers see the new state.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

RB_COMPONENT(Slider) {
    f.Field("interactable", static_cast<bool Slider::*>(&Selectable::interactable));
    f.Field("minValue", &Slider::minValue);
    f.Field("maxValue", &Slider::maxValue);
    f.Field("wholeNumbers", &Slider::wholeNumbers);
    f.Field("vertical", &Slider::vertical);
    f.Field("value", &Slider::initialValue);
    f.Field("fillRect", &Slider::fillRect);
    f.Field("handleRect", &Slider::handleRect);
    f.Field("onValueChanged", &Slider::calls);
}

float Slider::Clamp(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // std::clamp would let a NaN through, so it becomes the lower bound.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

// Raises nothing; the visuals follow at the first LateUpdate.
void Slider::Awake() { value_ = Clamp(initialValue); }

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    const float next = Clamp(v);
    // Compared after clamping: with wholeNumbers, 2.2 and then 2.4 both give 2, and the second is
    // silent.
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    // Handlers may do anything to the scene, so the object is checked again before each call.
    Ref<GameObject> self(&gameObject());
    onValueChanged.Raise();
    for (const UiCall& c : calls) {
        if (!self) return;
        c.Invoke(&gameObject(), value_);
    }
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Works for a reversed range too: from 10 down to 0, the value 7 gives -3 / -10 = 0.3.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = vertical ? Vec2{1, t} : Vec2{t, 1};
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = vertical ? Vec2{0, t} : Vec2{t, 0};
        handle->anchorMax = vertical ? Vec2{1, t} : Vec2{t, 1};
    }
}

void Slider::PointerDown(Vec2 screen) {
    // A slider that is not interactable leaves pressed_ false, which makes the drag below and
    // later ones do nothing.
    pressed_ = IsInteractable();
    PointerDrag(screen);
}

void Slider::PointerDrag(Vec2 screen) {
    if (!pressed_) return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const Vec2 n = rt->NormalizedAt(screen);
    SetNormalizedValue(std::clamp(vertical ? n.y : n.x, 0.0f, 1.0f));
}

void Slider::PointerUp(Vec2, bool) { pressed_ = false; }

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    // Repeated each frame so that a range written straight into the public fields shows as well.
    UpdateVisuals();
}

}  // namespace engine::ui
