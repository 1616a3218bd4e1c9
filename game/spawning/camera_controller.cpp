/*
 * Turns mouse or touch input into signals for listeners and into pans and zooms of one camera.
 * Update picks a single input source per frame, and both handlers feed the same StartPress, PanBy,
 * ZoomAt and RaiseTap, sharing isTouching_ and the touch0 fields as the state of the press. PanBy
 * and ZoomAt raise their signal first and only then decide whether the camera may move.
 * ClampToBounds, run from LateUpdate, pulls size and position back inside the bounds.
 */
#include "game/spawning/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/spawning/field_pointer.h"

namespace game {

RB_COMPONENT(CameraController) {
    f.Field("maxDistanceForTap", &CameraController::maxDistanceForTap, engine::range::kNonNegative);
    f.Field("maxDurationForTap", &CameraController::maxDurationForTap, engine::range::Duration(60));
    f.Field("useMouse", &CameraController::useMouse);
    f.Field("mouseScrollSpeed", &CameraController::mouseScrollSpeed, engine::range::kNonNegative);
    f.Field("controlCamera", &CameraController::controlCamera);
    f.Field("cam", &CameraController::cam);
    f.Field("ignoreUI", &CameraController::ignoreUI);
    f.Field("useBounds", &CameraController::useBounds);
    f.Field("boundMinX", &CameraController::boundMinX, engine::range::kPosition);
    f.Field("boundMaxX", &CameraController::boundMaxX, engine::range::kPosition);
    f.Field("boundMinY", &CameraController::boundMinY, engine::range::kPosition);
    f.Field("boundMaxY", &CameraController::boundMaxY, engine::range::kPosition);
}

namespace {
using engine::Vec2;
using engine::Vec3;

// A step shorter than 0.00001 pixels is no step.
bool IsZero(Vec2 v) { return v.x * v.x + v.y * v.y < 9.9999994e-11f; }
Vec3 World(const engine::Camera& c, Vec2 screen) { return c.ScreenToWorldPoint(Vec3{screen.x, screen.y, 0}); }
}  // namespace

// Read once, so a mouse connected later leaves the component on touch input.
void CameraController::Start() { canUseMouse_ = engine::Input::mousePresent(); }

bool CameraController::IsPointerOverUIObject() const { return game::IsPointerOverUIObject(); }

// Keeps the main camera once found. While there is none, each call looks again and returns null,
// so callers must check.
engine::Camera* CameraController::Cam() {
    if (!cam) cam.reset(engine::Camera::main());
    return cam.get();
}

void CameraController::Update() {
    if (useMouse && canUseMouse_) HandleMouse();
    else HandleTouches();
}

void CameraController::StartPress(Vec2 position) {
    touch0StartPosition_ = position;
    touch0StartTime_ = engine::Time::time();
    touch0LastPosition_ = position;
    isTouching_ = true;
    onStartTouch.Raise(position);
}

// Both limits are inclusive. Distance is measured from start to end, not along the path, so a
// quick drag that returns to its start still counts as a tap.
bool CameraController::IsTap(Vec2 end) const {
    if (static_cast<float>(engine::Time::time() - touch0StartTime_) > maxDurationForTap) return false;
    return Distance(end, touch0StartPosition_) <= maxDistanceForTap;
}

void CameraController::HandleMouse() {
    using namespace engine;
    const Vec2 mouse = Input::mousePosition();
    if (Input::GetMouseButtonDown(0) && (ignoreUI || !IsPointerOverUIObject())) StartPress(mouse);
    if (Input::GetMouseButton(0) && isTouching_) {
        const Vec2 step = mouse - touch0LastPosition_;
        touch0LastPosition_ = mouse;
        if (!IsZero(step)) PanBy(step);
    }
    if (Input::GetMouseButtonUp(0) && isTouching_) {
        // The tap goes out before the end, and isTouching_ drops after both, so listeners can
        // still see the press as active.
        if (IsTap(mouse)) RaiseTap(mouse);
        onEndTouch.Raise(mouse);
        isTouching_ = false;
        cameraControlEnabled_ = true;
    }
    const float wheel = Input::mouseScrollDelta().y;
    // Only the wheel's sign counts. With a speed of 2, scrolling up halves an orthographic size of
    // 10 to 5 and scrolling down doubles it to 20.
    if (wheel != 0) ZoomAt(mouse, 1, wheel > 0 ? mouseScrollSpeed : 1 / mouseScrollSpeed);
}

void CameraController::HandleTouches() {
    using namespace engine;
    const int count = Input::touchCount();
    if (count == 2) {
        const Touch first = Input::GetTouch(0), second = Input::GetTouch(1);
        if (first.phase == TouchPhase::Ended || second.phase == TouchPhase::Ended) return;
        isTouching_ = true;
        // Last frame's spread is rebuilt from the deltas, so no pinch state is stored. Fingers
        // going from 100 to 200 pixels apart halve the size.
        const float previous =
            Distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
        const float current = Distance(first.position, second.position);
        if (previous == current) return;
        ZoomAt((first.position + second.position) * 0.5f, previous, current);
        return;
    }
    if (count == 1) {
        const Touch t = Input::GetTouch(0);
        switch (t.phase) {
            case TouchPhase::Began:
                if (ignoreUI || !IsPointerOverUIObject()) StartPress(t.position);
                break;
            case TouchPhase::Moved:
                touch0LastPosition_ = t.position;
                // Uses the touch's own delta, so a finger left over from a pinch does not jump by
                // the distance to an older stored position.
                if (!IsZero(t.deltaPosition) && isTouching_) PanBy(t.deltaPosition);
                break;
            case TouchPhase::Ended:
                if (IsTap(t.position) && isTouching_) RaiseTap(t.position);
                onEndTouch.Raise(t.position);
                isTouching_ = false;
                cameraControlEnabled_ = true;
                break;
            case TouchPhase::Stationary:
            case TouchPhase::Canceled: break;
        }
        return;
    }
    // Reached with no touches or with three or more. A press still on, such as a cancelled one,
    // ends here at its last position without a tap.
    if (isTouching_) {
        onEndTouch.Raise(touch0LastPosition_);
        isTouching_ = false;
    }
    cameraControlEnabled_ = true;
}

// Taking the difference of two world points cancels the camera's own position. With an
// orthographic size of 10 on a screen 1000 pixels high, a step of 50 pixels is 1 unit.
void CameraController::PanBy(Vec2 step) {
    onSwipe.Raise(step);
    if (!controlCamera || !cameraControlEnabled_) return;
    engine::Camera* c = Cam();
    if (!c) return;
    // The world point under the finger stays under it: the view moves opposite to the finger.
    const Vec3 moved = World(*c, step) - World(*c, Vec2{0, 0});
    engine::Transform& t = c->transform();
    t.SetPosition(t.position() - moved);
}

void CameraController::ZoomAt(Vec2 screenPoint, float a, float b) {
    onPinch.Raise(a, b);
    if (!controlCamera || !cameraControlEnabled_) return;
    engine::Camera* c = Cam();
    if (!c || b == 0) return;
    if (!c->orthographic) {
        // A perspective view changes only its angle; the camera does not move toward the point.
        c->fieldOfView = std::clamp(c->fieldOfView * a / b, kMinFieldOfView, kMaxFieldOfView);
        return;
    }
    // Zoom about the screen point: the world point under it stays where it is.
    const Vec3 before = World(*c, screenPoint);
    c->orthographicSize = std::max(kMinOrthographicSize, c->orthographicSize * a / b);
    // Must be read after the size changes. With the camera at x 0 and the point at x 4, going from
    // size 10 to 5 puts x 2 under the pointer, so the camera moves by 2 and the point is back in
    // place.
    const Vec3 after = World(*c, screenPoint);
    engine::Transform& t = c->transform();
    t.SetPosition(t.position() - (after - before));
}

void CameraController::RaiseTap(Vec2 screenPosition) {
    if (onTap.size() == 0) return;
    // The press was tested where it began; this tests again on release, so a press that slides
    // onto the interface gives no tap.
    if (!ignoreUI && IsPointerOverUIObject()) return;
    onTap.Raise(screenPosition);
}

void CameraController::ClampToBounds() {
    engine::Camera* c = cam.get();
    if (!controlCamera || !useBounds || !c || !c->orthographic) return;
    const int width = engine::Screen::width(), height = engine::Screen::height();
    if (width <= 0 || height <= 0) return;
    // The view must fit both ways. Bounds of 300 by 300 on a 1600 by 900 screen allow 149.999 by
    // height but 84.374 by width, so the width decides. The 0.001 leaves a sliver of room, so that
    // rounding does not push the lower limit of the clamps below past the upper one.
    float size = std::min(c->orthographicSize, (boundMaxY - boundMinY) * 0.5f - 0.001f);
    size = std::min(size, (boundMaxX - boundMinX) * height / static_cast<float>(2 * width) - 0.001f);
    c->orthographicSize = size;
    // Screen centre minus corner gives half the view in world units, wherever the camera stands.
    const Vec3 half = World(*c, Vec2{width * 0.5f, height * 0.5f}) - World(*c, Vec2{0, 0});
    engine::Transform& t = c->transform();
    Vec3 p = t.position();
    p.x = std::clamp(p.x, boundMinX + half.x, boundMaxX - half.x);
    p.y = std::clamp(p.y, boundMinY + half.y, boundMaxY - half.y);
    t.SetPosition(p);
}

}  // namespace game
