#pragma once
// The player's pointer as the field reads it: the mouse where one is present, else the first
// touch. And whether the pointer is over the interface: a press there belongs to the interface
// and never reaches the field.
#include <functional>

#include "engine/core/math.h"

namespace game {

struct PointerState {
    bool pressed = false;   // went down this frame
    bool held = false;
    bool released = false;  // went up this frame
    engine::Vec2 position;  // screen pixels, bottom-left origin
};

PointerState ReadPointer();

// The interface's hit test at a screen point. Empty while the scene has no interface, and
// every point is then off the interface.
struct InterfaceHitTest {
    static inline std::function<bool(engine::Vec2 screen)> test;
};

bool IsOverInterface(engine::Vec2 screen);
// At the platform's pointer position (the mouse, which follows the touch on touch screens).
bool IsPointerOverUIObject();

}  // namespace game
