#pragma once
// What the player does, as the game reads it during a frame: touches, the mouse, the keyboard
// and the horizontal axis. Backends (the SDL window, a script, a test) feed raw events at any
// time; they take effect from the next frame on, where every read of that frame sees the same
// state. Screen positions are pixels with (0, 0) at the bottom-left, y up.
//   Input::Feed().MouseDown(0, {100, 200});   world.Frame(dt);   Input::GetMouseButtonDown(0)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
    float deltaTime = 0;
};

// Raw events, queued until the next frame.
class InputFeed {
public:
    void TouchDown(int finger, Vec2 position);
    void TouchMove(int finger, Vec2 position);
    void TouchUp(int finger, Vec2 position);
    void TouchCancel(int finger);
    void MouseMove(Vec2 position);
    void MouseDown(int button, Vec2 position);
    void MouseUp(int button, Vec2 position);
    void Wheel(Vec2 delta);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Mouse and touch together, as a pointer: a press is the left button and finger 0.
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);

    struct Event {
        enum Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp, Wheel, KeyDown, KeyUp } kind;
        int id = 0;  // finger, button or key
        Vec2 value;
    };
    std::vector<Event> events;
};

namespace Input {

// The queue backends write to.
InputFeed& Feed();
// Starts a new input frame: applies queued events. Reads do this by themselves once per world
// frame; call it directly when reading input outside a world's frames.
void BeginFrame(float dt);
// Forgets every touch, button, key and queued event.
void Reset();

int touchCount();
Touch GetTouch(int index);
const std::vector<Touch>& touches();
bool touchSupported();
void SetTouchSupported(bool on);

Vec2 mousePosition();
bool mousePresent();
void SetMousePresent(bool on);
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vec2 mouseScrollDelta();  // this frame's wheel movement; y > 0 away from the user

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool anyKeyDown();

// "Horizontal" (left/right arrows, A/D) and "Vertical" (down/up arrows, S/W). Raw: -1, 0 or 1.
// Smoothed: moves toward the raw value at 3 units a second, falls back to 0 at 3 a second, and
// snaps to 0 first when the direction reverses. An unknown axis reads 0.
float GetAxisRaw(const std::string& axis);
float GetAxis(const std::string& axis);

}  // namespace Input

}  // namespace engine
