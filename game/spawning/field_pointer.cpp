/*
 * Builds the pointer state afresh from the engine's input on each call and remembers nothing
 * between calls.
 */
#include "game/spawning/field_pointer.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace game {

PointerState ReadPointer() {
    using namespace engine;
    PointerState p;
    if (Input::mousePresent()) {
        p.pressed = Input::GetMouseButtonDown(0);
        p.held = Input::GetMouseButton(0);
        p.released = Input::GetMouseButtonUp(0);
        p.position = Input::mousePosition();
        return p;
    }
    if (Input::touchCount() == 0) return p;
    const Touch t = Input::GetTouch(0);
    p.position = t.position;
    p.pressed = t.phase == TouchPhase::Began;
    // A cancelled touch counts as released, so a press cut short still reports its end. held is
    // true from the first frame and false on the release frame.
    p.released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    p.held = !p.released;
    return p;
}

bool IsPointerOverUIObject() { return engine::ui::IsPointerOverUI(); }

}  // namespace game
