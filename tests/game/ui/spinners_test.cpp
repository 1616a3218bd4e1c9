// Things that turn for show: their rate holds at any frame rate, stops with the game's time
// and follows the sign of the speed.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/ui/spinners.h"

namespace {

class SpinnerTest : public ::testing::Test {
protected:
    engine::World world;
    // The checks subtract two readings and expect differences as large as -500 degrees, so they
    // rely on the angle keeping its full turns and not wrapping at 360.
    float Angle(engine::Component* c) { return c->transform().localEulerAngles().z; }
    engine::ui::Image* Picture(const char* name) {
        return world.CreateObject(name).AddComponent<engine::ui::Image>();
    }
};

TEST_F(SpinnerTest, AWheelTurnsFiveHundredDegreesASecondClockwiseAtAnyFrameRate) {
    // A second is 30 steps of about 16.7 degrees or 60 steps of about 8.3. Both must add up to
    // 500, which holds only if each step is scaled by the frame's time.
    for (float dt : {1.0f / 30, 1.0f / 60}) {
        auto* wheel = world.CreateObject("Wheel").AddComponent<game::RotationWheel>();
        world.Frame(dt);  // its first frame starts it
        const float before = Angle(wheel);
        world.Advance(1.0f, dt);
        EXPECT_NEAR(Angle(wheel) - before, -500.0f, 0.5f) << dt;
        EXPECT_EQ(wheel->transform().localEulerAngles().x, 0.0f);
    }
}

TEST_F(SpinnerTest, SpeedSignAndPausedTime) {
    auto* duc = world.CreateObject("Wheel").AddComponent<game::SpinningWheel>();
    auto* win = world.CreateObject("Win").AddComponent<game::RotationWin>();
    auto* spinner = world.CreateObject("Load").AddComponent<game::RotationLoad>();
    // The pictures are hooked up before the first frame, so the spinners have them from the start.
    win->spinner.reset(Picture("Shine"));
    spinner->spinner.reset(Picture("A"));
    spinner->otherSpinner.reset(Picture("B"));
    world.Frame(1.0f / 60);
    // The wheel turns with the sign of its speed and the two picture spinners against it: 100
    // gives +100 degrees on the wheel and -100 on the pictures. A speed of 0 must hold all of them
    // still.
    struct Step {
        int speed;
        float motorbike, win;  // degrees turned in one second
    } steps[] = {{100, 100, -100}, {-300, -300, 300}, {0, 0, 0}};
    for (const Step& s : steps) {
        duc->speed = win->speed = spinner->speed = s.speed;
        const float d0 = Angle(duc), w0 = Angle(win->spinner.get()), a0 = Angle(spinner->spinner.get());
        world.Advance(1.0f);
        EXPECT_NEAR(Angle(duc) - d0, s.motorbike, 0.1f) << s.speed;
        EXPECT_NEAR(Angle(win->spinner.get()) - w0, s.win, 0.1f) << s.speed;
        EXPECT_NEAR(Angle(spinner->spinner.get()) - a0, s.win, 0.1f) << s.speed;
        // Exact equality is fair here, because both pictures begin at the same angle and receive
        // the same steps.
        EXPECT_EQ(Angle(spinner->spinner.get()), Angle(spinner->otherSpinner.get())) << "both pictures turn alike";
    }
    // The last row left the speed at 0, which would keep the wheel still anyway. A real speed is
    // needed to show that the time scale is what stops it.
    duc->speed = 100;
    world.clock().timeScale = 0;
    const float still = Angle(duc);
    world.Advance(1.0f);
    EXPECT_EQ(Angle(duc), still) << "a paused game stands still";
}

}  // namespace
