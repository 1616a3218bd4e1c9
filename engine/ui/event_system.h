#pragma once
// Carries the pointer (left mouse button or the first touch) to the user interface: presses
// and releases reach the control under the pointer (a button clicks when released over the
// control it was pressed on), drags move sliders. A scene without an event system has an
// interface that answers no pointer and covers nothing (IsPointerOverUI is false).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/live_list.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

class Selectable;

class EventSystem : public Component, public LiveList<EventSystem> {
public:
    // The first enabled event system, or null.
    static EventSystem* current();

    // Elements under a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vec2 screen) const { return ui::RaycastAll(screen); }
    // Some element lies under the pointer (the mouse position, which follows the first touch).
    bool IsPointerOverGameObject() const;
    // The control that handles a press on this element: the element or its nearest parent
    // with an enabled control.
    static Selectable* ControlAt(GameObject* element);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // A pointer that neither moves nor presses is looked under this often, in frames: only the
    // hover tint waits on it, and the look lays out every canvas.
    static constexpr int kStillPointerFrames = 6;

private:
    Ref<Selectable> pressed_;
    Ref<Selectable> pointedAt_;
    Vec2 lastPosition_{-1e9f, -1e9f};
    int framesSinceLook_ = kStillPointerFrames;
};

// True when an event system exists and some element lies under the pointer.
bool IsPointerOverUI();

}  // namespace engine::ui
