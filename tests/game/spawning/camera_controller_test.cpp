// Camera gestures: the tap rule, drag pan, pinch and wheel zoom about a point, the bounds clamp,
// and presses that begin on the interface.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/spawning/camera_controller.h"

namespace {

using engine::Input::Feed;
using engine::Vec2;
using engine::Vec3;

// SetUp prepares only input and screen. There is no world, camera or controller until a test calls
// Open, which it may do several times to try both input paths.
class CameraControllerTest : public ::testing::Test {
protected:
    static constexpr float kDt = 0.01f;

    void SetUp() override {
        engine::Input::Reset();
        // With a camera of size 5 the view is 10 units high, so 1000 pixels make 100 pixels a
        // unit. The distances expected below rest on this.
        engine::Screen::SetSize(1000, 1000);
    }
    void TearDown() override {
        // The world goes first, while input and screen are still as the test left them. Those two
        // outlive the test, so the usual mouse and window size are put back for the next one.
        world_.reset();
        engine::Input::Reset();
        engine::Input::SetMousePresent(true);
        engine::Screen::SetSize(1280, 720);
    }
    // A camera of size 5 at the origin and its controller; `mouse` picks the input path.
    void Open(bool mouse = true, bool withButton = false) {
        // Drops the previous world, which leaves cam and control dangling until they are set again
        // below. The taps and counters are not cleared here, so a test that loops over Open resets
        // those it checks.
        world_.reset();
        engine::Input::Reset();
        engine::Input::SetMousePresent(mouse);
        world_ = std::make_unique<engine::World>();
        auto& o = world_->CreateObject("Camera");
        o.SetTag("MainCamera");
        o.transform().SetPosition(Vec3{0, 0, -10});
        cam = o.AddComponent<engine::Camera>();
        control = o.AddComponent<game::CameraController>();
        control->onTap.Add([this](Vec2 p) { taps.push_back(p); });
        control->onEndTouch.Add([this](Vec2) { ++ends; });
        control->onSwipe.Add([this](Vec2) { ++swipes; });
        control->onPinch.Add([this](float, float) { ++pinches; });
        if (withButton) {
            // A button over the bottom-left corner, 200 x 200 pixels.
            world_->templates().LoadText(R"({"templates": {"Ui": {"name": "Canvas",
                "components": [{"type": "Canvas"}, {"type": "EventSystem"}],
                "children": [{"name": "Button", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                     "sizeDelta": [200, 200]}, {"type": "Image"}, {"type": "Button"}]}]}}})",
                                         "ui.json", world_->layers());
            world_->Instantiate("Ui", Vec3{});
        }
        // One frame passes before any gesture is fed, so the new objects are running when the
        // first press arrives.
        Frame();
    }
    void Frame(float dt = kDt) { world_->Frame(dt); }
    Vec3 CamAt() const { return cam->transform().position(); }

    // One mouse press: down at `from`, up at `to` `seconds` later.
    void MousePress(Vec2 from, Vec2 to, float seconds) {
        Feed().MouseDown(0, from);
        Frame();
        // The move and the release fall into the same frame, and that frame lasts the whole press.
        // A press of 0.4 seconds is thus one step of 0.4, not forty small ones.
        Feed().MouseMove(to);
        Feed().MouseUp(0, to);
        Frame(seconds);
    }

    std::unique_ptr<engine::World> world_;
    engine::Camera* cam = nullptr;
    game::CameraController* control = nullptr;
    std::vector<Vec2> taps;
    int ends = 0, swipes = 0, pinches = 0;
};

TEST_F(CameraControllerTest, ATapIsShortAndNearItsStart) {
    struct Case {
        float seconds;
        float distance;
        bool tap;
    };
    // Both limits are inclusive: 0.4 seconds and 40 pixels together still count. The next two
    // cases break one limit each, the time with no movement and the distance within a short press,
    // so neither check can hide behind the other.
    for (Case c : {Case{0.4f, 40, true}, Case{0.41f, 0, false}, Case{0.1f, 40.5f, false}, Case{0.1f, 0, true}}) {
        for (bool mouse : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.seconds << " s " << c.distance << " px mouse " << mouse);
            taps.clear();
            Open(mouse);
            const Vec2 from{500, 500}, to{500 + c.distance, 500};
            if (mouse) {
                MousePress(from, to, c.seconds);
            } else {
                Feed().TouchDown(0, from);
                Frame();
                // No move is fed before the lift, so the distance has to come from where the touch
                // ends.
                Feed().TouchUp(0, to);
                Frame(c.seconds);
            }
            EXPECT_EQ(taps.size(), c.tap ? 1u : 0u);
        }
    }
}

TEST_F(CameraControllerTest, ADragMovesTheViewOppositeToTheFinger) {
    for (bool mouse : {true, false}) {
        SCOPED_TRACE(mouse);
        Open(mouse);
        // The pointer feed serves both paths, so the same steps drive the mouse in one round and a
        // touch in the other.
        Feed().PointerDown({100, 100});
        Frame();
        Feed().PointerMove({130, 100});
        Frame();
        // Size 5 on a screen 1000 pixels high: 30 pixels are 0.3 world units.
        EXPECT_NEAR(CamAt().x, -0.3f, 1e-5);
        EXPECT_NEAR(CamAt().y, 0, 1e-5);
        EXPECT_EQ(swipes, 1);
        swipes = 0;
    }
}

TEST_F(CameraControllerTest, APinchZoomsAboutTheMidpoint) {
    Open(false);
    // The camera stands off the origin and the midpoint off the screen centre, so a zoom about
    // either of those would shift the point under the fingers. That point is (1, 2). At size 2.5 a
    // unit is 200 pixels, so the camera has to move from (2, 1) to (1.5, 1.5) to keep it there.
    cam->transform().SetPosition(Vec3{2, 1, -10});
    Feed().TouchDown(0, {300, 600});
    Feed().TouchDown(1, {500, 600});
    Frame();
    const Vec2 mid{400, 600};
    const Vec3 before = cam->ScreenToWorldPoint(Vec3{mid.x, mid.y, 0});
    Feed().TouchMove(0, {200, 600});
    Feed().TouchMove(1, {600, 600});
    Frame();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 2.5f) << "from 200 to 400 pixels apart halves the size";
    const Vec3 after = cam->ScreenToWorldPoint(Vec3{mid.x, mid.y, 0});
    EXPECT_NEAR(after.x, before.x, 1e-4);
    EXPECT_NEAR(after.y, before.y, 1e-4);
    EXPECT_EQ(pinches, 1);

    // Both fingers move, their distance stays: no zoom, no event, no pan.
    const Vec3 at = CamAt();
    // Both fingers shift by (50, 50) and stay 400 pixels apart. The check for no pan matters
    // because two fingers moving together could be taken for a drag.
    Feed().TouchMove(0, {250, 650});
    Feed().TouchMove(1, {650, 650});
    Frame();
    EXPECT_EQ(pinches, 1);
    EXPECT_EQ(swipes, 0);
    EXPECT_EQ(CamAt(), at);
}

TEST_F(CameraControllerTest, PinchingAPerspectiveViewNarrowsItsAngle) {
    Open(false);
    cam->orthographic = false;
    cam->fieldOfView = 60;
    Feed().TouchDown(0, {300, 500});
    Feed().TouchDown(1, {500, 500});
    Frame();
    Feed().TouchMove(0, {200, 500});
    Feed().TouchMove(1, {600, 500});
    Frame();
    // The angle scales as the size does: 60 * 200 / 400 = 30. The orthographic size stays at 5,
    // since a perspective view does not use it.
    EXPECT_FLOAT_EQ(cam->fieldOfView, 30);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 5);
}

TEST_F(CameraControllerTest, EachWheelFrameZoomsByOneFactor) {
    struct Case {
        float wheel;
        float size;
    };
    // Only the direction of the wheel counts: 1 and 7 both halve the size, and a slight -0.2
    // doubles it.
    for (Case c : {Case{1, 2.5f}, Case{7, 2.5f}, Case{-0.2f, 10}}) {
        SCOPED_TRACE(c.wheel);
        Open(true);
        Feed().Wheel({0, c.wheel});
        Frame();
        EXPECT_FLOAT_EQ(cam->orthographicSize, c.size);
    }
    Open(true);
    // Halving 0.15 would give 0.075, so the result stops at the minimum instead.
    cam->orthographicSize = 0.15f;
    Feed().Wheel({0, 1});
    Frame();
    EXPECT_FLOAT_EQ(cam->orthographicSize, game::CameraController::kMinOrthographicSize);
}

TEST_F(CameraControllerTest, BoundsKeepTheViewInsideThePlayfield) {
    Open(true);
    engine::Screen::SetSize(2000, 1000);
    control->useBounds = true;
    control->cam.reset(cam);
    cam->orthographicSize = 200;
    // Both coordinates start too far out. At size 74.999 the view is 149.998 units to each side,
    // so x can be at most 0.002, and y is lifted from -300 to -75.001.
    cam->transform().SetPosition(Vec3{100, -300, -10});
    Frame();
    // From the width: 300 * 1000 / (2 * 2000) - 0.001.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 74.999f);
    EXPECT_NEAR(CamAt().x, 150 - 2 * 74.999f, 1e-3);
    EXPECT_NEAR(CamAt().y, -150 + 74.999f, 1e-3);
    EXPECT_EQ(CamAt().z, -10);
}

TEST_F(CameraControllerTest, WithoutCameraControlEventsStillCome) {
    Open(true);
    control->controlCamera = false;
    control->useBounds = true;
    control->cam.reset(cam);
    cam->orthographicSize = 500;
    Feed().MouseDown(0, {100, 100});
    Frame();
    Feed().MouseMove({150, 100});
    // The wheel turns in the same frame as the drag, so one step has to raise both events; the
    // wheel reports through onPinch.
    Feed().Wheel({0, 1});
    Frame();
    EXPECT_EQ(swipes, 1);
    EXPECT_EQ(pinches, 1);
    EXPECT_EQ(CamAt(), (Vec3{0, 0, -10}));
    EXPECT_FLOAT_EQ(cam->orthographicSize, 500) << "nor is it clamped";
}

TEST_F(CameraControllerTest, CancelCameraHoldsTheViewUntilTheFingerLifts) {
    Open(true);
    Feed().MouseDown(0, {100, 100});
    Frame();
    // Called in the middle of a press, so the 50 pixel move that follows must leave the view
    // alone.
    control->CancelCamera();
    Feed().MouseMove({150, 100});
    Frame();
    EXPECT_EQ(CamAt().x, 0);
    Feed().MouseUp(0, {150, 100});
    Frame();
    // A second press with the same movement shows that the hold ended with the lift: 50 pixels pan
    // by 0.5 units.
    Feed().MouseDown(0, {100, 100});
    Frame();
    Feed().MouseMove({150, 100});
    Frame();
    EXPECT_NEAR(CamAt().x, -0.5f, 1e-5);
}

TEST_F(CameraControllerTest, APressOnTheInterfaceNeitherPansNorTaps) {
    for (bool mouse : {true, false}) {
        SCOPED_TRACE(mouse);
        taps.clear();
        ends = 0;
        Open(mouse, /*withButton=*/true);
        Feed().PointerDown({100, 100});
        Frame();
        // The pointer stays on the button, and 20 pixels within a few hundredths of a second would
        // pass the tap rule. Only the place where the press began can rule the tap out.
        Feed().PointerMove({120, 100});
        Frame();
        Feed().PointerUp({120, 100});
        Frame();
        EXPECT_EQ(CamAt(), (Vec3{0, 0, -10}));
        EXPECT_TRUE(taps.empty());
        // The touch path reports every single touch that ends; the mouse path only tracked ones.
        EXPECT_EQ(ends, mouse ? 0 : 1);
    }
}

}  // namespace
