// The software path of the render system: a scene drawn into the off-screen image as headless
// runs draw it, the unchanged scenery of a frame copied back rather than drawn, and every
// frame the same, byte for byte, as one drawn from nothing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

struct SoftwareFrameTest : testing::Test {
    World world;
    OffscreenTarget target{200, 100}, fresh{200, 100};
    Painter painter{target.renderer(), target.surface()};
    Painter freshPainter{fresh.renderer(), fresh.surface()};
    RenderSystem render{world, painter}, freshRender{world, freshPainter};
    TexturePtr white = std::make_shared<Texture>(10, 10, Color::White(), "white");

    void SetUp() override {
        GameObject& cam = world.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition(Vec3{0, 0, -10});
        auto* c = cam.AddComponent<Camera>();
        c->orthographicSize = 5;  // 10 pixels a unit
        c->backgroundColor = Color::Black();
    }
    SpriteRenderer* Square(Vec3 at, Color c, int order) {
        GameObject& o = world.CreateObject("square");
        o.transform().SetPosition(at);
        auto* r = o.AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::Create(white, {0.5f, 0.5f}, 10));  // one unit
        r->color = c;
        r->sortingOrder = order;
        return r;
    }
    // Draws a frame both ways; true when the kept-scenery frame equals the one drawn anew.
    bool DrawBoth() {
        world.Frame(1.0f / 60);
        render.DrawFrame();
        freshPainter.SetSoftwareTarget(nullptr);  // forget everything: draw from nothing
        freshPainter.SetSoftwareTarget(fresh.surface());
        freshRender.DrawFrame();
        return std::memcmp(target.surface()->pixels, fresh.surface()->pixels,
                           static_cast<size_t>(target.surface()->pitch) * 100) == 0;
    }
};

}  // namespace

TEST_F(SoftwareFrameTest, DrawsTheSceneInSortingOrderWithTints) {
    Square({0, 0, 0}, {1, 0, 0, 1}, 1);
    Square({0.5f, 0, 0}, {0, 0, 1, 1}, 0);
    Square({-5, 0, 0}, {0, 1, 0, 0.5f}, 0);
    world.Frame(1.0f / 60);
    render.DrawFrame();
    EXPECT_EQ(target.PixelAt(100, 50), Color::FromBytes(255, 0, 0));   // red over blue
    EXPECT_EQ(target.PixelAt(108, 50), Color::FromBytes(0, 0, 255));   // blue where red ends
    EXPECT_EQ(target.PixelAt(50, 50), Color::FromBytes(0, 128, 0));    // half green over black
    EXPECT_EQ(target.PixelAt(150, 80), Color::FromBytes(0, 0, 0));
}

TEST_F(SoftwareFrameTest, KeepsTheUnchangedSceneryAndStaysTheSameAsDrawingAnew) {
    Square({-6, 2, 0}, {0.2f, 0.6f, 0.9f, 1}, 0);  // scenery: drawn first, never moves
    Square({-3, 0, 0}, {0.5f, 0.5f, 0.5f, 0.7f}, 1);
    SpriteRenderer* mover = Square({0, 0, 0}, {1, 0.5f, 0, 0.6f}, 2);
    // Large enough that its moves change more than a small box of the frame.
    mover->transform().SetLocalScale(Vec3{12, 8, 1});
    ASSERT_TRUE(DrawBoth());
    EXPECT_EQ(painter.keptDraws(), 0u) << "nothing to compare the first frame with";
    for (int f = 1; f <= 5; ++f) {
        mover->transform().SetPosition(Vec3{0.3f * f, 0, 0});
        ASSERT_TRUE(DrawBoth()) << "frame " << f;
    }
    EXPECT_EQ(painter.keptDraws(), 3u) << "the clear and both still squares";

    // The scenery itself changes: its texture is painted, then it moves.
    white->SetPixel(5, 5, Color::Black());
    white->Apply();
    ASSERT_TRUE(DrawBoth());
    EXPECT_EQ(target.PixelAt(40, 70), Color::FromBytes(0, 0, 0)) << "the painted texel shows at once";
    mover->transform().SetPosition(Vec3{-6, 2, 0});
    ASSERT_TRUE(DrawBoth());
    mover->SetEnabled(false);
    ASSERT_TRUE(DrawBoth());
    ASSERT_TRUE(DrawBoth());
    EXPECT_EQ(painter.keptDraws(), 3u);
}

TEST_F(SoftwareFrameTest, AFrameLikeTheLastIsLeftAloneAndASmallChangeRedrawnOnlyAroundIt) {
    // A small turning thing drawn first, under the scenery, as the home screen's wheels are:
    // nothing after it stays the same draw for draw from the clear on.
    SpriteRenderer* wheel = Square({-6, 2, 0}, {1, 0.8f, 0.2f, 1}, 0);
    Square({-5.5f, 2, 0}, {0.2f, 0.6f, 0.9f, 0.5f}, 1);
    Square({3, -1, 0}, {0.5f, 0.5f, 0.5f, 0.7f}, 2);
    ASSERT_TRUE(DrawBoth());
    EXPECT_FALSE(painter.changedArea().empty()) << "the first frame is drawn";
    ASSERT_TRUE(DrawBoth());
    EXPECT_TRUE(painter.changedArea().empty()) << "nothing moved: nothing drawn";
    for (int f = 1; f <= 4; ++f) {
        wheel->transform().SetRotation(20.0f * f);
        ASSERT_TRUE(DrawBoth()) << "frame " << f;
        const SoftwareFrame::Area a = painter.changedArea();
        EXPECT_GE(a.x0, 20) << "frame " << f;
        EXPECT_LE(a.x1, 60) << "frame " << f;
        EXPECT_GE(a.y0, 10) << "frame " << f;
        EXPECT_LE(a.y1, 50) << "frame " << f;
    }
    // A change over most of the frame draws it whole.
    wheel->transform().SetLocalScale(Vec3{30, 30, 1});
    ASSERT_TRUE(DrawBoth());
    EXPECT_EQ(painter.changedArea().x1 - painter.changedArea().x0, 200);
    // The background changing colour changes every pixel.
    wheel->transform().SetLocalScale(Vec3{1, 1, 1});
    ASSERT_TRUE(DrawBoth());
    Camera::main()->backgroundColor = Color::FromBytes(40, 0, 0);
    ASSERT_TRUE(DrawBoth());
    EXPECT_EQ(painter.changedArea().y1 - painter.changedArea().y0, 100);
}
