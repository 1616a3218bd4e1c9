/*
 * Turns a press and release into a click: PointerDown notes whether the button was interactable,
 * and PointerUp clicks only if it was and the release is over it. Click raises onClick first, then
 * the bound calls.
 */
#include "engine/ui/button.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"

namespace engine::ui {

RB_COMPONENT(Button) {
    f.Field("interactable", static_cast<bool Button::*>(&Selectable::interactable));
    f.Field("normalColor", static_cast<Color Button::*>(&Selectable::normalColor));
    f.Field("pressedColor", static_cast<Color Button::*>(&Selectable::pressedColor));
    f.Field("disabledColor", static_cast<Color Button::*>(&Selectable::disabledColor));
    f.Field("onClick", &Button::calls);
    f.Field("argument", &Button::argument);
}

void Button::Click() {
    if (!IsInteractable()) return;
    ++clicks_;
    // A handler may destroy this object, so self is tested before each bound call.
    Ref<GameObject> self(&gameObject());
    onClick.Raise();
    for (const UiCall& c : calls) {
        if (!self) return;
        // Filling in a copy leaves the entry in calls without an argument of its own.
        UiCall bound = c;
        if (!bound.argument) bound.argument = argument;
        bound.Invoke(&gameObject());
    }
}

void Button::PointerDown(Vec2) { pressed_ = IsInteractable(); }

void Button::PointerUp(Vec2, bool over) {
    const bool wasPressed = pressed_;
    // Cleared before Click, whose handlers may destroy the button.
    pressed_ = false;
    if (wasPressed && over) Click();
}

}  // namespace engine::ui
