// Framing the field for the window: the whole width across or the height above the ground,
// whichever is tighter; the ground line where it was asked; the whole field in a window at least
// as wide as tall, its band above the ground filling a taller one, the objects kept in view either way;
// framed again only when the screen or the drawer moves, so the player's zoom holds; a hidden
// drawer keeps the framing.
#include "game/spawning/field_frame.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::Vec2;
using game::FieldFrame;

TEST(FieldFrame, FitsTheTighterOfTheWidthAndTheHeightAboveTheGround) {
    struct Case {
        const char* name;
        int w, h;
        float ground;   // pixels from the bottom
        float perUnit;  // pixels a unit expected
    } cases[] = {
        {"wide: the height above the ground decides", 1920, 720, 220, 500.0f / 22},
        {"landscape 16:9: the width decides", 1280, 720, 120, 1280.0f / 56},
        {"turned: the width decides, sky above", 720, 1280, 398, 720.0f / 56},
        {"4:3", 1024, 768, 170, 1024.0f / 56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FieldFrame::View v = FieldFrame::Fit({-28, 0}, {28, 22}, c.ground, c.w, c.h);
        EXPECT_NEAR(c.h / (2 * v.orthographicSize), c.perUnit, 1e-3f);
        EXPECT_NEAR(v.centre.x, 0, 1e-4f);
        // The ground line (y = 0) lands where it was asked.
        EXPECT_NEAR(c.h / 2.0f + (0 - v.centre.y) * c.perUnit, c.ground, 1e-2f);
    }
}

TEST(FieldFrame, AWideWindowWantsTheWholeFieldATallOneTheBandWithTheObjectsKeptInView) {
    engine::World world;
    engine::GameObject& camObject = world.CreateObject("Main Camera");
    auto* frame = camObject.AddComponent<FieldFrame>();
    frame->width = 100, frame->height = 32, frame->margin = 1;
    Vec2 lo, hi;
    frame->Wanted(false, lo, hi);
    EXPECT_EQ(lo, (Vec2{-51, 0})) << "every place a fighter stands, and its body";
    EXPECT_EQ(hi, (Vec2{51, 33}));
    frame->Wanted(true, lo, hi);
    EXPECT_EQ(lo, (Vec2{0, 0})) << "the band has no width of its own";
    EXPECT_EQ(hi, (Vec2{0, 33}));
    // A tower 6 wide and 14 tall at x = 26, its foot half a unit in the ground.
    engine::GameObject& tower = world.CreateObject("Tower");
    tower.transform().SetPosition(engine::Vec3{26, 6.5f, 0});
    auto* sprite = tower.AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::Sprite::Create(std::make_shared<engine::Texture>(6, 14), {0.5f, 0.5f}, 1));
    frame->keepInView.emplace_back(&tower);
    frame->Wanted(true, lo, hi);
    EXPECT_EQ(lo, (Vec2{0, 0}));
    EXPECT_EQ(hi, (Vec2{30, 33})) << "the tower whole, with room around it";
    frame->Wanted(false, lo, hi);
    EXPECT_EQ(hi, (Vec2{51, 33})) << "a tower inside the field adds nothing";
    tower.transform().SetPosition(engine::Vec3{-55, 30, 0});
    frame->Wanted(false, lo, hi);
    EXPECT_EQ(lo, (Vec2{-59, 0}));
    EXPECT_EQ(hi, (Vec2{51, 38}));
}

TEST(FieldFrame, FramesAgainOnlyWhenTheScreenOrTheDrawerMoves) {
    engine::World world;
    engine::Screen::SetSize(1280, 720);
    engine::GameObject& camObject = world.CreateObject("Main Camera");
    camObject.SetTag("MainCamera");
    camObject.transform().SetPosition(engine::Vec3{0, 0, -10});
    auto* cam = camObject.AddComponent<engine::Camera>();
    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    engine::GameObject& drawer = world.CreateObject("Drawer");
    drawer.transform().SetParent(&canvas.transform(), false);
    auto* rect = drawer.AddComponent<engine::ui::RectTransform>();
    rect->anchorMin = {0, 0}, rect->anchorMax = {1, 0}, rect->pivot = {0.5f, 0};
    rect->sizeDelta = {0, 200};
    auto* frame = camObject.AddComponent<FieldFrame>();
    frame->drawer.reset(&drawer);
    // The canvas lays out when it is drawn or hit-tested; here, before each frame.
    auto step = [&] {
        canvas.GetComponent<engine::ui::Canvas>()->Layout();
        world.Frame(1.0f / 60);
    };
    step();
    EXPECT_NEAR(cam->WorldToScreenPoint(Vec2{0, 0}).y, 206, 0.5f)
        << "the ground line 6 pixels over the drawer";
    cam->orthographicSize *= 1.5f;  // the player zooms out
    step();
    const float zoomed = cam->orthographicSize;
    EXPECT_NE(zoomed, 0.0f);
    step();
    EXPECT_EQ(cam->orthographicSize, zoomed) << "the zoom holds";
    drawer.SetActive(false);
    step();
    EXPECT_EQ(cam->orthographicSize, zoomed) << "hiding the drawer keeps the view";
    drawer.SetActive(true);
    engine::Screen::SetSize(720, 1280);
    step();
    step();
    EXPECT_NEAR(cam->WorldToScreenPoint(Vec2{0, 0}).y, 206, 0.5f);
    EXPECT_NEAR(cam->ScreenToWorldPoint(Vec2{0, 1280}).y, 33, 0.01f) << "the band fills the turned window over the drawer";
    EXPECT_NEAR(cam->transform().position().x, 0, 1e-4f);
    engine::Screen::SetSize(1280, 720);
}

}  // namespace
