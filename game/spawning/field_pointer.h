#pragma once
// The player's pointer as the field reads it: the mouse where one is present, else the first
// touch. And whether it is over the interface: a press there belongs to the interface and
// never reaches the field. A scene without an interface event system covers nothing.
#include "engine/core/math.h"

namespace game {

struct PointerState {
    bool pressed = false;   // went down this frame
    bool held = false;
    bool released = false;  // went up this frame
    engine::Vec2 position;  // screen pixels, bottom-left origin
};

PointerState ReadPointer();

// At the platform's pointer position (the mouse, which follows the touch on touch screens).
bool IsPointerOverUIObject();

}  // namespace game
