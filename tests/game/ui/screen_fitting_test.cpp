// Screen fitting: the aspect class of a pixel size in either orientation, the canvas scaler's
// weight, and a new fit when the window changes size.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "game/ui/screen_fit.h"

namespace {

// The class does not follow the ratio in one direction: 2160x1440 (1.5) is class 0, while 1280x800
// (1.6) and 2048x1536 (1.33) are class 2. One more pixel of width, 1281x800, leaves class 2. Sizes
// with a zero or negative side fall into class 0.
TEST(ScreenFitting, AspectClassesInBothOrientations) {
    struct Case {
        int w, h, aspectClass;
        float wideWeight;
    } cases[] = {
        {1920, 1080, 0, 1}, {2340, 1080, 1, 1}, {2400, 1080, 0, 1}, {1280, 800, 2, 0},  {1920, 1200, 2, 0},
        {1281, 800, 0, 1},  {2048, 1536, 2, 0}, {1280, 1024, 2, 0}, {2160, 1440, 0, 1}, {1000, 1000, 2, 0},
        {2160, 1080, 0, 1}, {2400, 1080, 0, 1}, {1280, 720, 0, 1},  {1080, 720, 0, 1},  {0, 720, 0, 1},
        {1280, 0, 0, 1},    {0, 0, 0, 1},       {-5, 720, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        EXPECT_EQ(game::ScreenFit::AspectClass(c.w, c.h), c.aspectClass);
        EXPECT_EQ(game::ScreenFit::AspectClass(c.h, c.w), c.aspectClass) << "turned";
        // The weight and mode are checked for rows at least as wide as tall, so the rows with no
        // width test the class alone.
        if (c.w >= c.h) { EXPECT_EQ(game::ScreenFit::MatchWeight(c.w, c.h), c.wideWeight); }
        if (c.w >= c.h) { EXPECT_EQ(game::ScreenFit::MatchMode(c.w, c.h), engine::ui::ScreenMatchMode::MatchWidthOrHeight); }
        // A window taller than wide is fitted by its shorter side, whatever its class.
        if (c.w > c.h && c.h > 0) { EXPECT_EQ(game::ScreenFit::MatchMode(c.h, c.w), engine::ui::ScreenMatchMode::ShorterSide); }
    }
}

TEST(ScreenFitting, TheCanvasIsFittedAtStartAndAgainWhenTheWindowChanges) {
    engine::World world;
    engine::Screen::SetSize(1920, 1080);
    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto* scaler = canvas.AddComponent<engine::ui::CanvasScaler>();
    // Neither 0 nor 1, so both values expected below must have been written by the fit.
    scaler->matchWidthOrHeight = 0.5f;
    canvas.AddComponent<game::ScreenFit>();
    world.Frame(1.0f / 60);
    EXPECT_EQ(scaler->matchWidthOrHeight, 1.0f);
    engine::Screen::SetSize(1024, 768);
    world.Frame(1.0f / 60);
    EXPECT_EQ(scaler->matchWidthOrHeight, 0.0f);
    // Weight 0 fits the width: 1024 pixels over 1280 units is a scale of 0.8, and the canvas stays
    // 1280 units wide.
    EXPECT_NEAR(canvas.GetComponent<engine::ui::Canvas>()->size().x, 1280.0f, 0.01f) << "the whole layout width shows";
    engine::Screen::SetSize(2340, 1080);
    world.Frame(1.0f / 60);
    EXPECT_EQ(scaler->matchWidthOrHeight, 1.0f);
    // Turned: the shorter side, 720 pixels, matches the reference's 720 units.
    engine::Screen::SetSize(720, 1280);
    world.Frame(1.0f / 60);
    EXPECT_NEAR(canvas.GetComponent<engine::ui::Canvas>()->scaleFactor(), 1.0f, 1e-5f);
    EXPECT_NEAR(canvas.GetComponent<engine::ui::Canvas>()->size().x, 720.0f, 0.01f) << "a narrower canvas, full-size text";
    engine::Screen::SetSize(1080, 2340);
    world.Frame(1.0f / 60);
    // The shorter side again: 1080 pixels over 720 units gives 1.5.
    EXPECT_NEAR(canvas.GetComponent<engine::ui::Canvas>()->scaleFactor(), 1.5f, 1e-5f);
    engine::Screen::SetSize(1920, 1080);
    world.Frame(1.0f / 60);
    EXPECT_EQ(scaler->screenMatchMode, engine::ui::ScreenMatchMode::MatchWidthOrHeight) << "back to the landscape fit";
    // The screen size is set through a static call and outlives this test's world, so it is put
    // back for the tests that follow.
    engine::Screen::SetSize(1280, 720);
}

}  // namespace
