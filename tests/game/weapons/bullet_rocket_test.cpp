// The homing rocket's clock and waypoints, its own choice of target, the attitude along the flight
// and the laser's spin.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "game/weapons/firearm_fixture.h"
#include "game/weapons/firearms/arrow_bazooka.h"
#include "game/weapons/firearms/bazooka_bullet.h"
#include "game/weapons/firearms/laser_bullet.h"

namespace weapons_test {
namespace {

using game::BazookaBullet;

// WaypointOffset returns true only inside a band and then writes the offset to be added to the
// target's position. The bands run from 1 to 4, 4 to 8, 8 to 12 and 12 to 16, and their bounds
// belong to neither neighbour: 4.0 gives nothing, 4.1 already gives {20, 7}.
TEST(RocketWaypoints, FourBandsWithOpenBounds) {
    struct Case {
        float clock;
        bool some;
        engine::Vec2 offset;
    };
    const Case cases[] = {{0.8f, false, {}},  {1.0f, false, {}},     {1.6f, true, {25, 3}},  {4.0f, false, {}},
                          {4.1f, true, {20, 7}}, {8.0f, false, {}}, {11.9f, true, {15, 9}}, {12.0f, false, {}},
                          {15.9f, true, {10, 12}}, {16.0f, false, {}}, {39.0f, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        // No band yields {-1, -1}, so a true result that left the offset unwritten would fail
        // below.
        engine::Vec2 off{-1, -1};
        EXPECT_EQ(BazookaBullet::WaypointOffset(c.clock, off), c.some);
        if (c.some) {
            EXPECT_FLOAT_EQ(off.x, c.offset.x);
            EXPECT_FLOAT_EQ(off.y, c.offset.y);
        }
    }
}

class RocketTest : public WeaponsTest {
protected:
    // The object stays inactive while it is put together, so the rocket comes alive with its
    // place, body and target already set. Without gravity, a change in its velocity comes from
    // steering alone.
    BazookaBullet& Rocket(engine::Vec2 at, engine::GameObject* target) {
        engine::GameObject& o = world().CreateObject("rocket");
        o.SetActive(false);
        o.transform().SetPosition(engine::Vec3{at, 0});
        auto* rb = o.AddComponent<engine::Rigidbody2D>();
        rb->gravityScale = 0;
        auto* b = o.AddComponent<BazookaBullet>();
        b->target = target;
        o.SetActive(true);
        // The launch velocity is given after activation, as the last word on the body before the
        // first step.
        rb->SetVelocity({3, 0});
        return *b;
    }
    void Step() { world().Frame(world().clock().fixedDeltaTime); }  // one physics step a frame
};

TEST_F(RocketTest, FliesUnsteeredForATenthThenRunsItsClockThroughTheWaypoints) {
    engine::GameObject& target = world().CreateObject("target");
    target.transform().SetPosition(engine::Vec3{10, 60, 0});
    BazookaBullet& r = Rocket({0, 60}, &target);
    for (int k = 0; k < 5; ++k) Step();
    EXPECT_FALSE(r.Attack);
    EXPECT_FLOAT_EQ(r.time, 0);
    EXPECT_NEAR(r.rb->velocity().x, 3, 1e-4);  // the launch velocity alone

    Step();  // steering starts: the clock passes 0.8, below the first band, aiming at the origin
    Step();
    ASSERT_TRUE(r.Attack);
    EXPECT_NEAR(r.time, 0.8f, 1e-4);
    // At 0.8 no waypoint has been chosen yet, so the aim is still {0, 0}. The rocket flies at
    // height 60, hence the downward velocity.
    EXPECT_NEAR(r.tar.x, 0, 1e-4);
    EXPECT_LT(r.rb->velocity().y, 0);
    Step();  // 1.6: first band, to the right of and above the target
    EXPECT_NEAR(r.time, 1.6f, 1e-4);
    // The target at {10, 60} plus the first band's {25, 3} makes {35, 63}.
    EXPECT_NEAR(r.tar.x, 35, 1e-4);
    EXPECT_NEAR(r.tar.y, 63, 1e-4);
    // Steering replaces the launch speed of 3 with steerSpeed; it does not add to it.
    EXPECT_NEAR(r.rb->velocity().length(), r.steerSpeed, 1e-3);
    while (r.time < 16) Step();
    // The last band ended at 16 and left {10, 60} + {10, 12} = {20, 72}.
    EXPECT_NEAR(r.tar.x, 20, 1e-3);
    EXPECT_NEAR(r.tar.y, 72, 1e-3);
    // The last waypoint stays put while the target moves, until direct homing past 40.
    target.transform().SetPosition(engine::Vec3{-30, 60, 0});
    while (r.time <= 40) Step();
    // Had the waypoint followed the target to x = -30, it would now be -30 + 10 = -20.
    EXPECT_NEAR(r.tar.x, 20, 1e-3);
    EXPECT_TRUE(r.isActive);
    Step();
    // Measuring from the position after the step is fine: flying straight at a point does not
    // change the unit vector toward it.
    const engine::Vec2 toTarget = (engine::Vec2{-30, 60} - r.transform().position().xy()).normalized();
    EXPECT_NEAR(r.direction.x, toTarget.x, 1e-3);
    EXPECT_NEAR(r.direction.y, toTarget.y, 1e-3);
}

TEST_F(RocketTest, ALostTargetHoldsTheClockAndARocketWithoutOneFindsTheNearestEnemy) {
    engine::GameObject& target = world().CreateObject("target");
    target.transform().SetPosition(engine::Vec3{10, 60, 0});
    BazookaBullet& r = Rocket({0, 60}, &target);
    for (int k = 0; k < 10; ++k) Step();
    world().Destroy(&target);
    Step();  // the target goes at the end of this frame
    // Read only after the frame in which the target goes, since that frame may still advance the
    // clock.
    const float clock = r.time;
    for (int k = 0; k < 10; ++k) Step();
    EXPECT_FLOAT_EQ(r.time, clock);

    game::CharacterController& near = Place(0, false, 8);
    Place(0, false, 30);
    BazookaBullet& seeker = Rocket({0, 20}, nullptr);
    // The tag is set on a rocket that is already active, so the search has to happen during the
    // steps, not on activation.
    seeker.targetTag = "FighterR";
    for (int k = 0; k < 6; ++k) Step();
    ASSERT_TRUE(seeker.target);
    // The rocket homes on the chest's object, not on the fighter's root, and prefers the fighter
    // at 8 to the one at 30.
    EXPECT_EQ(seeker.target.get(), &near.Chest->gameObject());
}

TEST_F(RocketTest, AttitudeFollowsTheVelocityAndTheLaserSpinsAtItsRate) {
    engine::GameObject& o = world().CreateObject("arrow");
    o.transform().SetPosition(engine::Vec3{0, 70, 0});
    auto* rb = o.AddComponent<engine::Rigidbody2D>();
    rb->gravityScale = 0;
    o.AddComponent<game::ArrowBazooka>();
    // Starting from 45 degrees shows that the zero below is set by the component and is not just
    // the default.
    o.transform().SetRotation(45);
    world().Frame(kFrame);
    EXPECT_NEAR(o.transform().angle(), 0, 1e-3);  // at rest: along +x
    rb->SetVelocity({0, -5});
    world().Frame(kFrame);
    EXPECT_NEAR(o.transform().angle(), -90, 1e-2);

    engine::GameObject& l = world().CreateObject("laser");
    auto* laser = l.AddComponent<game::LaserBullet>();
    laser->speed = 360;
    Run(0.5f);
    // 360 degrees a second for half a second is half a turn. Wrapping may give 180 or -180, which
    // are the same attitude, hence the absolute value; the tolerance allows for a frame more or
    // less.
    EXPECT_NEAR(std::fabs(engine::WrapAngle(l.transform().localEulerAngles().z)), 180, 4);
    laser->speed = 0;
    const float z = l.transform().localEulerAngles().z;
    Run(0.5f);
    EXPECT_FLOAT_EQ(l.transform().localEulerAngles().z, z);
}

}  // namespace
}  // namespace weapons_test
