// A known scene drawn headless into an off-screen image, checked at a few pixels, and saved.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

using namespace engine;

namespace {

bool Near(Color a, Color b, float tol = 0.02f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

SpriteRenderer* Square(World& world, const char* name, Vec3 at, Color c, int order = 0, const char* layer = "Default") {
    static auto white = std::make_shared<Texture>(100, 100, Color::White(), "white");
    GameObject& o = world.CreateObject(name);
    o.transform().SetPosition(at);
    auto* r = o.AddComponent<SpriteRenderer>();
    r->SetSprite(Sprite::Create(white));  // 1 × 1 world unit at 100 pixels per unit
    r->color = c;
    r->sortingOrder = order;
    r->sortingLayer = layer;
    return r;
}

struct ScreenshotFixture : testing::Test {
    World world;
    OffscreenTarget target{200, 100};
    Painter painter{target.renderer()};
    RenderSystem render{world, painter};

    void SetUp() override {
        GameObject& cam = world.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition(Vec3{0, 0, -10});
        auto* c = cam.AddComponent<Camera>();
        c->orthographicSize = 5;  // 10 units high: 10 pixels a unit
        c->backgroundColor = Color::Black();
    }
};

}  // namespace

TEST_F(ScreenshotFixture, DrawsSpritesInSortingOrderWithTintAndMirroring) {
    Square(world, "red", {0, 0, 0}, {1, 0, 0, 1}, 1);
    Square(world, "blue", {0.5f, 0, 0}, {0, 0, 1, 1}, 0);  // lower order: beneath red
    Square(world, "back", {-5, 0, 0}, {0, 1, 0, 1}, 9, "Background");  // layer beats order
    SpriteRenderer* hidden = Square(world, "hidden", {5, 3, 0}, {1, 1, 1, 1});
    hidden->SetEnabled(false);
    // A mirrored sprite whose left half is yellow must show yellow on its right.
    auto half = std::make_shared<Texture>(100, 100, Color::White());
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 50; ++x) half->SetPixel(x, y, {1, 1, 0, 1});
    half->Apply();
    GameObject& m = world.CreateObject("mirrored");
    m.transform().SetPosition(Vec3{-7, -3, 0});
    m.transform().SetLocalScale({-2, 2, 1});
    m.AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(half));

    world.Frame(1.0f / 60);
    render.DrawFrame();
    // Screen (x, y) from the bottom-left; world (0, 0) is pixel (100, 50).
    EXPECT_TRUE(Near(target.PixelAt(100, 50), {1, 0, 0, 1}));   // red over blue
    EXPECT_TRUE(Near(target.PixelAt(108, 50), {0, 0, 1, 1}));   // blue where red ends
    EXPECT_TRUE(Near(target.PixelAt(50, 50), {0, 1, 0, 1}));    // background layer square
    EXPECT_TRUE(Near(target.PixelAt(150, 80), {0, 0, 0, 1}));   // disabled: background colour
    EXPECT_TRUE(Near(target.PixelAt(38, 20), {1, 1, 0, 1}));    // right of the mirrored sprite's centre
    EXPECT_TRUE(Near(target.PixelAt(22, 20), {1, 1, 1, 1}));
    EXPECT_EQ(render.drawnLastFrame(), 4u);

    const auto path = std::filesystem::temp_directory_path() / "rb_screenshot_test.png";
    ASSERT_TRUE(target.SavePng(path.string()));
    SDL_Surface* back = IMG_Load(path.string().c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 200);
    EXPECT_EQ(back->h, 100);
    SDL_FreeSurface(back);
    std::filesystem::remove(path);
}

TEST_F(ScreenshotFixture, DrawsLinesAndText) {
    auto* line = world.CreateObject("beam").AddComponent<LineRenderer>();
    line->SetPosition(0, {-10, -4});
    line->SetPosition(1, {10, -4});
    line->SetWidth(0.4f);
    line->SetColor({0, 1, 0, 1});
    auto* text = world.CreateObject("label").AddComponent<TextRenderer>();
    text->text = "HI";
    text->size = 4;
    text->color = Color::White();
    world.Frame(1.0f / 60);
    render.DrawFrame();
    EXPECT_TRUE(Near(target.PixelAt(30, 10), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(target.PixelAt(30, 20), {0, 0, 0, 1}));
    int lit = 0;
    for (int y = 30; y < 70; ++y)
        for (int x = 80; x < 120; ++x) lit += target.PixelAt(x, y).r > 0.5f;
    EXPECT_GT(lit, 50);  // glyphs were drawn around the label's centre
}
