// The ballista's bolt: its arc from the launcher to the target (worked numbers), its step and
// heading, what it sticks in and how it then rides along, and what it does without a target or
// a launcher.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/weapons/firearm_fixture.h"
#include "game/weapons/firearms/gun_shot.h"
#include "game/weapons/thrown/arrow_ballista.h"

namespace weapons_test {
namespace {

using game::ArrowBallista;

// The rows fit a parabola laid over the straight line from start to target. With t the share of
// the way covered, the height added is 4 * height * t * (1 - t): a quarter of the way with height
// 4 gives 4 * 4 * 0.25 * 0.75 = 3, and halfway gives the full 4.
TEST(BallistaArc, WorkedNumbers) {
    struct Row {
        engine::Vec2 from, to;
        float x, height, y;
    };
    const Row rows[] = {
        {{0, 0}, {10, 0}, 2.5f, 4, 3},  {{0, 0}, {10, 0}, 5, 4, 4},     {{0, 0}, {10, 0}, 7.5f, 4, 3},
        {{0, 0}, {10, 0}, 10, 4, 0},    {{0, 0}, {10, 2}, 5, 7, 8},     // the line's y 1 plus the height
        {{10, 0}, {0, 0}, 7.5f, 4, 3},  {{10, 0}, {0, 0}, 2.5f, 4, 3},  // leftwards: the same arc mirrored
        {{0, 0}, {10, 0}, 0, 24, 0},    {{3, 5}, {3, 9}, 3, 4, 9},      // no horizontal gap: the straight line's end
    };
    for (const Row& r : rows) {
        const engine::Vec2 p = ArrowBallista::ArcPoint(r.from, r.to, r.x, r.height);
        EXPECT_FLOAT_EQ(p.x, r.x);
        EXPECT_NEAR(p.y, r.y, 1e-5) << "x " << r.x << " from " << r.from.x << " to " << r.to.x;
    }
    EXPECT_FLOAT_EQ(ArrowBallista::LookAtTarget({0, 0}).z, 0);
    // The heading is an angle in degrees about z, counted from the positive x axis, so straight up
    // is 90. A zero direction has no angle and must give 0.
    EXPECT_FLOAT_EQ(ArrowBallista::LookAtTarget({0, 1}).z, 90);
}

class BallistaBolt : public WeaponsTest {
public:
    // A bolt of the left ballista's template, far above the ground.
    ArrowBallista& Bolt(engine::Vec2 at) {
        engine::GameObject& o = world().Instantiate("BallistaBolt_L", engine::Vec3{at, 0});
        return *o.GetComponent<ArrowBallista>();
    }
    engine::GameObject& Point(engine::Vec2 at) {
        engine::GameObject& o = world().CreateObject("point");
        o.transform().SetPosition(engine::Vec3{at, 0});
        return o;
    }
    // A floating body part of the right side, or a machine or pet stand-in.
    template <class Receiver>
    engine::GameObject& Struck(engine::Vec2 at) {
        engine::GameObject& o = world().CreateObject("struck");
        // The object is built switched off and switched on at the end, so its layer, body,
        // collider and receiver are all in place when it becomes active.
        o.SetActive(false);
        o.transform().SetPosition(engine::Vec3{at, 0});
        o.SetLayer(world().layers().Require("PlayerR"));
        auto* rb = o.AddComponent<engine::Rigidbody2D>();
        // Without gravity the target stays where the bolt is aimed.
        rb->gravityScale = 0;
        o.AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
        o.AddComponent<Receiver>();
        o.SetActive(true);
        return o;
    }
};

TEST_F(BallistaBolt, LaunchHeightIsAWholeNumberFrom2To24) {
    // The height differs from bolt to bolt, so many are made. The loop checks that each is whole
    // and within the limits, not that every value turns up.
    for (int k = 0; k < 60; ++k) {
        ArrowBallista& b = Bolt({0, 80});
        EXPECT_GE(b.launchHeight, 2);
        EXPECT_LE(b.launchHeight, 24);
        EXPECT_FLOAT_EQ(b.launchHeight, std::floor(b.launchHeight));
        world().Destroy(&b.gameObject());
    }
}

TEST_F(BallistaBolt, StepsAtItsSpeedAndStopsOnTheTargetsX) {
    ArrowBallista& b = Bolt({0, 80});
    b.speed = 10;
    b.launchHeight = 4;
    b.player.reset(&Point({0, 80}));
    b.target.reset(&Point({1, 80}));
    // At speed 10 a step of 0.02 s covers 0.2. Ten more steps would reach 2.2, so standing at
    // exactly 1 shows that x is held at the target's and does not overshoot.
    b.Step(0.02f);
    EXPECT_NEAR(b.transform().position().x, 0.2f, 1e-5);
    for (int k = 0; k < 10; ++k) b.Step(0.02f);
    EXPECT_FLOAT_EQ(b.transform().position().x, 1);
    EXPECT_NEAR(b.transform().position().y, 80, 1e-4);
}

TEST_F(BallistaBolt, WithoutATargetItGoesAndWithoutALauncherItFliesOnFromWhereItLastStood) {
    ArrowBallista& lone = Bolt({0, 80});
    lone.player.reset(&Point({0, 80}));
    engine::Ref<engine::GameObject> l(&lone.gameObject());
    Run(kFrame);
    // The bolt may be gone already or only marked for destruction, depending on where the frame
    // ended, and both count as removed.
    EXPECT_TRUE(!l || l->destroyMarked());

    ArrowBallista& b = Bolt({0, 80});
    engine::GameObject& launcher = Point({0, 80});
    b.player.reset(&launcher);
    b.target.reset(&Point({20, 80}));
    // The first step is taken while the launcher is still there. After that the bolt has to keep
    // the launcher's last position as the start of its arc, because the object itself is
    // destroyed.
    b.Step(0.1f);
    world().Destroy(&launcher);
    Run(kFrame);
    const float x = b.transform().position().x;
    b.Step(0.1f);
    EXPECT_GT(b.transform().position().x, x);
}

TEST_F(BallistaBolt, SticksInWhatItStrikesAndRidesWithIt) {
    struct Row {
        const char* what;
        std::function<engine::GameObject&(BallistaBolt&, engine::Vec2)> make;
    };
    const Row rows[] = {
        {"body part", [](BallistaBolt& t, engine::Vec2 at) -> engine::GameObject& { return t.Struck<PartReceiver>(at); }},
        {"machine", [](BallistaBolt& t, engine::Vec2 at) -> engine::GameObject& { return t.Struck<MachineReceiver>(at); }},
        {"pet part", [](BallistaBolt& t, engine::Vec2 at) -> engine::GameObject& { return t.Struck<PetZoneReceiver>(at); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        engine::GameObject& struck = r.make(*this, {6, 80});
        ArrowBallista& b = Bolt({0, 80});
        // The bolt alone: the template's damage carrier has its own rule for pet hit boxes.
        world().Destroy(b.GetComponent<game::GunShot>());
        b.launchHeight = 2;
        b.player.reset(&Point({0, 80}));
        b.target.reset(&struck);
        engine::Ref<ArrowBallista> alive(&b);
        Run(1.5f);
        // The bolt must outlive the strike. The reference is checked before b is used, because b
        // would be invalid if the bolt had been destroyed.
        ASSERT_TRUE(alive);
        ASSERT_TRUE(b.isRun());
        // The bolt rides along by becoming a child of what it struck. To prove it, the target is
        // moved far off and the distance between the two must stay the same.
        EXPECT_EQ(b.gameObject().parent(), &struck);
        EXPECT_TRUE(b.GetComponent<engine::BoxCollider2D>()->isTrigger);
        const engine::Vec3 offset = b.transform().position() - struck.transform().position();
        struck.transform().SetPosition(engine::Vec3{-30, 60, 0});
        Run(kFrame * 2);
        const engine::Vec3 now = b.transform().position() - struck.transform().position();
        EXPECT_NEAR(now.x, offset.x, 1e-3);
        EXPECT_NEAR(now.y, offset.y, 1e-3);
        // The struck object is removed before the next row places its own target at the same
        // point.
        world().Destroy(&struck);
    }
}

TEST_F(BallistaBolt, TheGroundDoesNotStopIt) {
    ArrowBallista& b = Bolt({0, 0.1f});
    b.player.reset(&Point({0, 0.1f}));
    b.target.reset(&Point({30, 0.1f}));
    // With no launch height the path is a flat line just above the ground, so the bolt passes
    // close along it all the way. isRun, which is true for a bolt that has stuck, must stay false.
    b.launchHeight = 0;
    Run(0.5f);
    EXPECT_FALSE(b.isRun());
    EXPECT_GT(b.transform().position().x, 5);
}

}  // namespace
}  // namespace weapons_test
