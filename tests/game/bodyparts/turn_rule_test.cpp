// The per-frame turn toward a target angle, shared by body parts and upright-keeping bodies.
#include <gtest/gtest.h>

#include "body_fixture.h"
#include "engine/physics/physics_system.h"
#include "game/bodyparts/angle_keeper.h"
#include "game/bodyparts/turn_toward.h"

namespace bodyparts_test {
namespace {

struct TurnCase {
    const char* what;
    // Angles are in degrees, dt in seconds.
    float current, target, force, dt;
    float expected;
};

class TurnRule : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnRule, NewAngle) {
    const TurnCase& c = GetParam();
    // The new angle is current + shortest turn x (force x dt), with the product held between 0 and
    // 1. From 350 to 10 the shortest turn is +20 and 5 x 0.1 = 0.5, which gives 360. The result is
    // not wrapped back to 0.
    EXPECT_NEAR(game::TurnStep(c.current, c.target, c.force, c.dt), c.expected, 1e-3f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnRule,
    ::testing::Values(
        TurnCase{"through 360, not back 340", 350, 10, 5, 0.1f, 350 + 20 * 0.5f},
        TurnCase{"a half turn goes the positive way", 0, 180, 5, 0.1f, 90},
        TurnCase{"an unwrapped angle stays unwrapped", 725, 0, 5, 0.1f, 725 - 5 * 0.5f},
        TurnCase{"through 180 from 170 to -170", 170, -170, 5, 0.1f, 180},
        TurnCase{"whole turns apart count as equal", 30, 30 + 720, 5, 0.1f, 30},
        TurnCase{"force x frame time of 1 or more reaches the target at once", 10, 50, 100, 0.1f, 50},
        TurnCase{"force 0 never turns", 10, 50, 0, 0.1f, 10},
        TurnCase{"negative force turns nothing", 10, 50, -3, 0.1f, 10},
        TurnCase{"backwards the short way", 20, 0, 2, 0.25f, 10}));

// The range is above -180 up to and including 180, so both half turns come out as +180 and 181
// becomes -179. The tiny negative angle guards the wrap: it must not come out as almost a full
// turn.
TEST(ShortestTurn, LiesInHalfOpenRange) {
    EXPECT_FLOAT_EQ(game::ShortestTurn(0, 180), 180);
    EXPECT_FLOAT_EQ(game::ShortestTurn(0, -180), 180);
    EXPECT_FLOAT_EQ(game::ShortestTurn(0, 181), -179);
    EXPECT_FLOAT_EQ(game::ShortestTurn(360, 0), 0);
    EXPECT_FLOAT_EQ(game::ShortestTurn(-0.00001f, 0), 0.00001f);
}

// Bodies driven through the physics: the turn is a rotation move carried out by the next step.
class TurnBodies : public BodyTest {};

TEST_F(TurnBodies, UprightBodyComesBackAfterAKnock) {
    engine::GameObject& o = world.CreateObject("Toilet");
    auto* rb = o.AddComponent<engine::Rigidbody2D>();
    // Without gravity, the keeper is what turns the body.
    rb->gravityScale = 0;
    o.transform().SetRotation(40);
    auto* keeper = o.AddComponent<game::AngleKeeper>();
    keeper->targetRotation = 0;
    keeper->force = 6;
    // By the turn rule a force of 6 closes about a tenth of the gap per frame at 60 frames a
    // second, so 90 frames bring 40 degrees down to well under the tolerance.
    Frames(90);
    EXPECT_NEAR(rb->rotation(), 0, 0.5f);
}

TEST_F(TurnBodies, UprightKeeperWithoutBodyTurnsNothing) {
    engine::GameObject& o = world.CreateObject("NoBody");
    o.transform().SetRotation(40);
    auto* keeper = o.AddComponent<game::AngleKeeper>();
    // The force is set so that the missing body, and not a zero force, is the reason nothing
    // turns.
    keeper->force = 6;
    Frames(5);
    EXPECT_FLOAT_EQ(o.transform().angle(), 40);
}

TEST_F(TurnBodies, PartTurnsTowardTargetUntilDisabled) {
    TestFighter f = Build(Skin::Ragdoll);
    BodyPart& arm = f.part(BodyPartType::UpHandLeft);
    arm.targetRotation = 60;
    Frames(120);
    EXPECT_NEAR(arm.rb->rotation(), 60, 2);

    // The target then moves to the opposite side, so an arm that was still being driven would end
    // far from 60.
    arm.SetEnabled(false);
    arm.targetRotation = -60;
    Frames(60);
    EXPECT_NEAR(arm.rb->rotation(), 60, 2);
}

TEST_F(TurnBodies, ClipsDriveTargetRotation) {
    TestFighter f = Build(Skin::Android);
    // The clip reaches the field by its name as a string, so that string has to stay in step with
    // the part.
    EXPECT_TRUE(engine::ApplyAnimatedValue(f.part(BodyPartType::UpLegRight).gameObject(), "targetRotation", 25));
    EXPECT_FLOAT_EQ(f.part(BodyPartType::UpLegRight).targetRotation, 25);
}

}  // namespace
}  // namespace bodyparts_test
