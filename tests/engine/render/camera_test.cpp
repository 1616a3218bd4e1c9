// The camera: screen and world points, both ways, for the sizes the camera gestures rely on.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

using namespace engine;

namespace {
// Places one tagged camera at (3, -2) on a screen of 1000 by 500 pixels, so the aspect is 2 and
// the expected numbers can be worked out by hand. The first two tests set orthographicSize
// themselves before converting points. The last adds a second, untagged camera and disables the
// two in turn. Screen is static state outside the World, so SetUp fixes its size before a test
// body runs and TearDown puts 1280 by 720 back.
struct CameraFixture : testing::Test {
    World world;
    Camera* cam = nullptr;
    void SetUp() override {
        Screen::SetSize(1000, 500);
        GameObject& o = world.CreateObject("Main Camera");
        o.SetTag("MainCamera");
        o.transform().SetPosition(Vec3{3, -2, -10});
        cam = o.AddComponent<Camera>();
    }
    void TearDown() override { Screen::SetSize(1280, 720); }
};
}  // namespace

TEST_F(CameraFixture, ScreenAndWorldPointsRoundTrip) {
    // The last point lies outside the 1000 by 500 screen, so the mapping must carry on past the
    // edges and not clamp.
    const Vec2 points[] = {{0, 0}, {1000, 500}, {123.5f, 77.25f}, {-40, 900}};
    for (float size : {0.5f, 5.0f, 74.999f}) {
        cam->orthographicSize = size;
        for (Vec2 p : points) {
            const Vec2 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint(p));
            // Rounding error grows with the view, so the tolerance does too: 0.01 pixels at size
            // 0.5, 0.05 at size 5.
            EXPECT_NEAR(back.x, p.x, 1e-2f * std::max(1.0f, size));
            EXPECT_NEAR(back.y, p.y, 1e-2f * std::max(1.0f, size));
        }
    }
}

TEST_F(CameraFixture, OrthographicMappingMatchesSizeAndAspect) {
    cam->orthographicSize = 5;
    EXPECT_EQ(cam->pixelWidth(), 1000);
    EXPECT_EQ(cam->pixelHeight(), 500);
    const Vec2 centre = cam->ScreenToWorldPoint(Vec2{500, 250});
    EXPECT_NEAR(centre.x, 3, 1e-5);
    EXPECT_NEAR(centre.y, -2, 1e-5);
    const Vec2 top = cam->ScreenToWorldPoint(Vec2{1000, 500});
    EXPECT_NEAR(top.x, 3 + 10, 1e-4);  // half width = size × aspect
    EXPECT_NEAR(top.y, -2 + 5, 1e-4);
    // A 30-pixel drag on a 500-pixel-high screen at size 5 is 0.6 world units.
    const Vec2 step = cam->ScreenToWorldPoint(Vec2{30, 0}) - cam->ScreenToWorldPoint(Vec2{0, 0});
    EXPECT_NEAR(step.x, 0.6f, 1e-5);
    EXPECT_NEAR(cam->unitsPerPixel(), 0.02f, 1e-6);
}

TEST_F(CameraFixture, MainPrefersTheTaggedCameraAndSkipsDisabledOnes) {
    GameObject& other = world.CreateObject("Other");
    Camera* untagged = other.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), untagged);
    untagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}
