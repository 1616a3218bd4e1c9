#pragma once
// Base of controls the pointer operates (buttons, sliders): the interactable flag and the
// colour tint of their target graphic for the normal, pointed-at, pressed and disabled looks.
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine::ui {

class Graphic;

class Selectable : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // default: the first graphic on the control's object
    Color normalColor = Color::White();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);

    void SetInteractable(bool on) { interactable = on; }
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

    // Pointer steps, driven by the event system.
    virtual void PointerDown(Vec2 /*screen*/) {}
    virtual void PointerDrag(Vec2 /*screen*/) {}
    virtual void PointerUp(Vec2 /*screen*/, bool /*over*/) {}

    // Sets the target graphic's tint for the current state.
    void ShowState(bool pointedAt, bool pressed);
    Graphic* graphic() const;

    void LateUpdate() override;

protected:
    bool pointedAt_ = false;
    bool pressed_ = false;
    friend class EventSystem;
};

}  // namespace engine::ui
