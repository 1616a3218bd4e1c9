/*
 * Collects raw device events in a queue and turns them into input state that holds still for one
 * world frame. The first synced read in a new frame goes through Sync into BeginFrame, which
 * clears the one-frame flags, applies the queue and moves the smoothed axes; later reads in that
 * frame see the same state. Events pushed after that first read therefore show up a frame later.
 * Everything lives in one static State, shared by all worlds.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/world.h"

namespace engine {

void InputFeed::TouchDown(int finger, Vec2 p) { events.push_back({Event::TouchDown, finger, p}); }
void InputFeed::TouchMove(int finger, Vec2 p) { events.push_back({Event::TouchMove, finger, p}); }
void InputFeed::TouchUp(int finger, Vec2 p) { events.push_back({Event::TouchUp, finger, p}); }
void InputFeed::TouchCancel(int finger) { events.push_back({Event::TouchCancel, finger, {}}); }
void InputFeed::MouseMove(Vec2 p) { events.push_back({Event::MouseMove, 0, p}); }
void InputFeed::MouseDown(int button, Vec2 p) { events.push_back({Event::MouseDown, button, p}); }
void InputFeed::MouseUp(int button, Vec2 p) { events.push_back({Event::MouseUp, button, p}); }
void InputFeed::Wheel(Vec2 d) { events.push_back({Event::Wheel, 0, d}); }
void InputFeed::KeyDown(KeyCode k) { events.push_back({Event::KeyDown, static_cast<int>(k), {}}); }
void InputFeed::KeyUp(KeyCode k) { events.push_back({Event::KeyUp, static_cast<int>(k), {}}); }
// Plays both devices at once, so code reading mouse button 0 and code reading finger 0 each see
// the press.
void InputFeed::PointerDown(Vec2 p) {
    MouseDown(0, p);
    TouchDown(0, p);
}
void InputFeed::PointerMove(Vec2 p) {
    MouseMove(p);
    TouchMove(0, p);
}
void InputFeed::PointerUp(Vec2 p) {
    MouseUp(0, p);
    TouchUp(0, p);
}

namespace {

constexpr int kButtons = 3;
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
// In axis units per second: at 3, going from 0 to 1 takes a third of a second.
constexpr float kSensitivity = 3;
constexpr float kGravity = 3;

struct Axis {
    float value = 0;
};

struct State {
    InputFeed feed;
    std::vector<Touch> touches;
    Vec2 mouse;
    bool mousePresent = true;
    bool touchSupported = false;
    std::array<bool, kButtons> held{}, down{}, up{};
    Vec2 wheel;
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
    float horizontal = 0, vertical = 0;
    // Compared only, never read through, so it may outlive its world.
    const World* world = nullptr;
    uint64_t frame = 0;
    double time = 0;  // unscaled world time of the last input frame
};

State& S() {
    static State s;
    return s;
}

// Reads within one world frame share one input frame.
void Sync() {
    State& s = S();
    const World* w = World::CurrentOrNull();
    if (!w) return;
    if (w != s.world || w->clock().frameCount != s.frame) {
        // Frames nobody read input in still count for the axis smoothing.
        const double now = w->clock().unscaledTime;
        // s.time belongs to the clock of s.world; for another world the difference would mean
        // nothing, so that frame's own length is used. If input was last read three frames of 0.02
        // ago, dt is 0.06.
        const float dt = w == s.world ? static_cast<float>(now - s.time) : w->clock().unscaledDeltaTime;
        s.world = w;
        s.frame = w->clock().frameCount;
        s.time = now;
        Input::BeginFrame(dt);
    }
}

// Skips finished touches, so a finger that lands again in the frame it lifted gets a new entry.
// The pointer is good only until touches next grows or shrinks.
Touch* FindTouch(int finger) {
    for (Touch& t : S().touches)
        if (t.fingerId == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

bool Pressed(KeyCode k) { return S().keyHeld[static_cast<size_t>(k)]; }

// Opposite keys held together cancel to 0, and an unknown axis name gives 0.
float Raw(const std::string& axis) {
    if (axis == "Horizontal")
        return (Pressed(KeyCode::RightArrow) || Pressed(KeyCode::D) ? 1.0f : 0.0f) -
               (Pressed(KeyCode::LeftArrow) || Pressed(KeyCode::A) ? 1.0f : 0.0f);
    if (axis == "Vertical")
        return (Pressed(KeyCode::UpArrow) || Pressed(KeyCode::W) ? 1.0f : 0.0f) -
               (Pressed(KeyCode::DownArrow) || Pressed(KeyCode::S) ? 1.0f : 0.0f);
    return 0;
}

// Moves value towards raw without passing it: from 0 towards 1 with dt 0.1 it reaches 0.3. With
// raw at 0 it falls back at kGravity and stops at zero.
void Smooth(float& value, float raw, float dt) {
    if (raw != 0 && value != 0 && (raw > 0) != (value > 0)) value = 0;  // snap on reversal
    if (raw != 0) {
        value += (raw - value > 0 ? 1 : -1) * std::min(std::fabs(raw - value), kSensitivity * dt);
    } else {
        value = value > 0 ? std::max(0.0f, value - kGravity * dt) : std::min(0.0f, value + kGravity * dt);
    }
}

}  // namespace

namespace Input {

InputFeed& Feed() { return S().feed; }

void BeginFrame(float dt) {
    State& s = S();
    // A finished touch has been visible for one input frame with its last phase and goes now.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.deltaTime = dt;
    }
    s.down.fill(false);
    s.up.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.wheel = {};

    // A release of something pressed in this same frame waits for the next frame, with the later
    // events of that same finger, button group or key, so each press is seen down for at least
    // one frame. Other devices go on.
    std::vector<InputFeed::Event> later;
    std::vector<std::pair<int, int>> blocked;  // (device, id); the mouse is one device
    // Moves and buttons of the mouse share one key: for down, up, move in one batch the up and the
    // move both wait. Were the move applied now, the delayed up would set the mouse back to its
    // older position.
    auto device = [](const InputFeed::Event& e) -> std::pair<int, int> {
        switch (e.kind) {
            case InputFeed::Event::TouchDown:
            case InputFeed::Event::TouchMove:
            case InputFeed::Event::TouchUp:
            case InputFeed::Event::TouchCancel: return {0, e.id};
            case InputFeed::Event::KeyDown:
            case InputFeed::Event::KeyUp: return {1, e.id};
            case InputFeed::Event::Wheel: return {3, 0};
            default: return {2, 0};
        }
    };
    for (const InputFeed::Event& e : s.feed.events) {
        if (std::find(blocked.begin(), blocked.end(), device(e)) != blocked.end()) {
            later.push_back(e);
            continue;
        }
        bool defer = false;
        switch (e.kind) {
            case InputFeed::Event::TouchDown:
                if (Touch* t = FindTouch(e.id)) {
                    t->deltaPosition += e.value - t->position;
                    t->position = e.value;
                } else {
                    s.touches.push_back({e.id, e.value, {}, TouchPhase::Began, dt});
                }
                s.mouse = e.value;
                break;
            case InputFeed::Event::TouchMove:
                if (Touch* t = FindTouch(e.id)) {
                    // Deltas add up over the frame: moves from 0 to 3 and then to 5 leave 5.
                    t->deltaPosition += e.value - t->position;
                    t->position = e.value;
                    // Began is kept, since it announces the press and also tells the release below
                    // to wait.
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                    s.mouse = e.value;
                }
                break;
            case InputFeed::Event::TouchUp:
            case InputFeed::Event::TouchCancel:
                if (Touch* t = FindTouch(e.id)) {
                    if (t->phase == TouchPhase::Began) {
                        defer = true;
                        break;
                    }
                    // A cancel carries no position, so the touch stays where it was last seen.
                    if (e.kind == InputFeed::Event::TouchUp) {
                        t->deltaPosition += e.value - t->position;
                        t->position = e.value;
                        s.mouse = e.value;
                    }
                    t->phase = e.kind == InputFeed::Event::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
                }
                break;
            case InputFeed::Event::MouseMove: s.mouse = e.value; break;
            case InputFeed::Event::MouseDown:
                if (e.id < 0 || e.id >= kButtons) break;
                s.mouse = e.value;
                // Repeated downs while the button is held do not report a new press.
                if (!s.held[e.id]) s.down[e.id] = true;
                s.held[e.id] = true;
                break;
            case InputFeed::Event::MouseUp:
                if (e.id < 0 || e.id >= kButtons) break;
                // The down flags were cleared above, so a set one means the press came in this
                // batch. The release waits; next frame down is cleared, held is still true and up
                // gets set.
                if (s.down[e.id]) {
                    defer = true;
                    break;
                }
                s.mouse = e.value;
                if (s.held[e.id]) s.up[e.id] = true;
                s.held[e.id] = false;
                break;
            case InputFeed::Event::Wheel: s.wheel += e.value; break;
            case InputFeed::Event::KeyDown:
                if (e.id <= 0 || e.id >= static_cast<int>(kKeys)) break;
                if (!s.keyHeld[e.id]) s.keyDown[e.id] = true;
                s.keyHeld[e.id] = true;
                break;
            case InputFeed::Event::KeyUp:
                if (e.id <= 0 || e.id >= static_cast<int>(kKeys)) break;
                if (s.keyDown[e.id]) {
                    defer = true;
                    break;
                }
                if (s.keyHeld[e.id]) s.keyUp[e.id] = true;
                s.keyHeld[e.id] = false;
                break;
        }
        if (defer) {
            // The break statements above only leave the switch, so the flag carries the decision
            // here. Blocking the device keeps its later events behind the held-back release.
            blocked.push_back(device(e));
            later.push_back(e);
        }
    }
    // Held-back events open the next frame's queue, ahead of anything pushed from now on.
    s.feed.events = std::move(later);
    Smooth(s.horizontal, Raw("Horizontal"), dt);
    Smooth(s.vertical, Raw("Vertical"), dt);
}

// Drops queue, touches and held keys but keeps the two device settings. With world back at null,
// the next synced read in a world starts a new input frame.
void Reset() {
    State& s = S();
    const bool mouse = s.mousePresent, touch = s.touchSupported;
    s = State{};
    s.mousePresent = mouse;
    s.touchSupported = touch;
}

int touchCount() {
    Sync();
    return static_cast<int>(S().touches.size());
}

Touch GetTouch(int index) {
    Sync();
    const auto& t = S().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}

// The reference is to the live list, which the next input frame changes; copy it to keep it
// longer.
const std::vector<Touch>& touches() {
    Sync();
    return S().touches;
}

bool touchSupported() { return S().touchSupported; }
void SetTouchSupported(bool on) { S().touchSupported = on; }

Vec2 mousePosition() {
    Sync();
    return S().mouse;
}

bool mousePresent() { return S().mousePresent; }
void SetMousePresent(bool on) { S().mousePresent = on; }

bool GetMouseButton(int b) {
    Sync();
    return b >= 0 && b < kButtons && S().held[b];
}

bool GetMouseButtonDown(int b) {
    Sync();
    return b >= 0 && b < kButtons && S().down[b];
}

bool GetMouseButtonUp(int b) {
    Sync();
    return b >= 0 && b < kButtons && S().up[b];
}

Vec2 mouseScrollDelta() {
    Sync();
    return S().wheel;
}

// The index is not checked, so k must be below KeyCode::Count.
bool GetKey(KeyCode k) {
    Sync();
    return S().keyHeld[static_cast<size_t>(k)];
}

bool GetKeyDown(KeyCode k) {
    Sync();
    return S().keyDown[static_cast<size_t>(k)];
}

bool GetKeyUp(KeyCode k) {
    Sync();
    return S().keyUp[static_cast<size_t>(k)];
}

// Mouse buttons count as keys here; touches do not.
bool anyKeyDown() {
    Sync();
    const State& s = S();
    return std::any_of(s.keyDown.begin(), s.keyDown.end(), [](bool b) { return b; }) ||
           std::any_of(s.down.begin(), s.down.end(), [](bool b) { return b; });
}

float GetAxisRaw(const std::string& axis) {
    Sync();
    return Raw(axis);
}

// The smoothed value, moved once per input frame; GetAxisRaw jumps between -1, 0 and 1.
float GetAxis(const std::string& axis) {
    Sync();
    if (axis == "Horizontal") return S().horizontal;
    if (axis == "Vertical") return S().vertical;
    return 0;
}

}  // namespace Input

}  // namespace engine
