#pragma once
// Turns the pointer into camera movement: one finger (or the left mouse button) drags the view,
// two fingers pinch (or the wheel) zoom about the point between them (or under the mouse), and
// optional bounds keep the view inside the playfield. Short presses are reported as taps.
// Presses that begin over the interface are not tracked: they neither pan nor tap.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/services/signal.h"

namespace engine {
class Camera;
}

namespace game {

class CameraController : public engine::Component {
public:
    engine::services::Signal<engine::Vec2> onStartTouch, onEndTouch, onTap, onSwipe;
    engine::services::Signal<float, float> onPinch;

    float maxDistanceForTap = 40;   // screen pixels
    float maxDurationForTap = 0.4f;  // seconds
    bool useMouse = true;
    float mouseScrollSpeed = 2;
    bool controlCamera = true;
    engine::Ref<engine::Camera> cam;  // the scene's main camera on first use when unset
    bool ignoreUI = false;
    bool useBounds = false;
    float boundMinX = -150, boundMaxX = 150, boundMinY = -150, boundMaxY = 150;

    bool isTouching() const { return isTouching_; }
    engine::Vec2 touchPosition() const { return touch0LastPosition_; }
    // Stops panning and zooming until the current press ends (the bounds still hold).
    void CancelCamera() { cameraControlEnabled_ = false; }
    bool IsPointerOverUIObject() const;

    void Start() override;
    void Update() override;
    void LateUpdate() override { ClampToBounds(); }

    // The size never drops below this, and a perspective view keeps within these angles.
    static constexpr float kMinOrthographicSize = 0.1f;
    static constexpr float kMinFieldOfView = 0.1f, kMaxFieldOfView = 179.9f;

private:
    void HandleMouse();
    void HandleTouches();
    void StartPress(engine::Vec2 position);
    bool IsTap(engine::Vec2 end) const;
    void PanBy(engine::Vec2 step);
    void ZoomAt(engine::Vec2 screenPoint, float a, float b);
    void RaiseTap(engine::Vec2 screenPosition);
    void ClampToBounds();
    engine::Camera* Cam();

    engine::Vec2 touch0StartPosition_, touch0LastPosition_;
    double touch0StartTime_ = 0;
    bool cameraControlEnabled_ = true;
    bool canUseMouse_ = false;
    bool isTouching_ = false;
};

}  // namespace game
