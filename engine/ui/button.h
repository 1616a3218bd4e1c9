#pragma once
// A button: a press released over it calls its click handlers when it is interactable. Code
// subscribes to `onClick`; template data binds `calls` (ui_call.h). `argument` is an object
// handed to bound calls that name none of their own.
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_call.h"

namespace engine::ui {

class Button : public Selectable {
public:
    Event onClick;
    std::vector<UiCall> calls;
    Ref<GameObject> argument;

    // A click, as if pressed and released over it; nothing when not interactable.
    void Click();
    size_t clicks() const { return clicks_; }

    void PointerDown(Vec2 screen) override;
    void PointerUp(Vec2 screen, bool over) override;

private:
    size_t clicks_ = 0;
};

}  // namespace engine::ui
