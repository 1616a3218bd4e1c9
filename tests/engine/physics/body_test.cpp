// Bodies and transforms: poses written back, placements taken from outside, activation,
// constraints and the move requests.
#include <cmath>
#include <ostream>
#include <vector>

#include "engine/physics/hinge_joint.h"
#include "physics_fixture.h"

using namespace physics_test;
using engine::RigidbodyConstraints2D;
using engine::RigidbodyType2D;
namespace Physics2D = engine::Physics2D;

TEST_F(PhysicsTest, FallingBoxLandsOnTheGroundAndItsTransformFollows) {
    Ground();
    GameObject& box = Box("box", {0, 3}, {1, 1}, RigidbodyType2D::Dynamic);
    Steps(150);
    // A 1 x 1 box resting on a surface at y = 0 has its centre at 0.5. The 0.03 leaves room for
    // how deep the solver lets resting shapes sink.
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(box.GetComponent<Rigidbody2D>()->position().y, box.transform().position().y, 1e-4f);
}

TEST_F(PhysicsTest, SettingTheTransformOrAParentsMovesTheBodiesBeneath) {
    GameObject& root = world.CreateObject("root");
    GameObject& a = Box("a", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic, &root.transform());
    GameObject& b = Box("b", {3, 0}, {1, 1}, RigidbodyType2D::Dynamic, &root.transform());
    // Without gravity the only motion comes from the transforms, so the checks below can be held
    // to 1e-4.
    physics.SetGravity({0, 0});
    Steps(1);
    // Only the root is moved. The children's local placements stay the same, so their bodies have
    // to pick up the change through the hierarchy: a goes from x = 0 to 1, b from y = 0 to 2.
    root.transform().Translate({1, 2});
    Steps(1);
    EXPECT_NEAR(a.GetComponent<Rigidbody2D>()->position().x, 1, 1e-4f);
    EXPECT_NEAR(b.GetComponent<Rigidbody2D>()->position().y, 2, 1e-4f);
    // SetPosition takes a world position. The root now stands at (1, 2), so b ends up with the
    // local position (-5, -2), while its body must report the world value -4.
    b.transform().SetPosition(Vec2{-4, 0});
    b.transform().SetRotation(30);
    Steps(1);
    EXPECT_NEAR(b.GetComponent<Rigidbody2D>()->position().x, -4, 1e-4f);
    EXPECT_NEAR(b.GetComponent<Rigidbody2D>()->rotation(), 30, 1e-3f);
}

TEST_F(PhysicsTest, AKinematicChildFollowsItsFallingParent) {
    GameObject& parent = Box("parent", {0, 5}, {1, 1}, RigidbodyType2D::Dynamic);
    // Gravity does not move a kinematic body, so any drop of the child can only come from its
    // parent's transform.
    GameObject& child = Box("child", {2, 5}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic, &parent.transform());
    Steps(20);
    auto* pb = parent.GetComponent<Rigidbody2D>();
    auto* cb = child.GetComponent<Rigidbody2D>();
    // Shows that the parent really fell; with both still at y = 5 the comparison below would hold
    // without proving anything.
    EXPECT_LT(pb->position().y, 4.5f);
    EXPECT_NEAR(cb->position().y, pb->position().y, 1e-3f);
    EXPECT_NEAR(cb->position().x, 2, 1e-3f);
}

TEST_F(PhysicsTest, ADeactivatedBodyLeavesTheSimulationAndComesBackWhereItsTransformSays) {
    Ground();
    GameObject& box = Box("box", {0, 0.5f}, {1, 1}, RigidbodyType2D::Dynamic);
    GameObject& ball = Box("ball", {0, 3}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    Steps(5);
    box.SetActive(false);
    // Passes if nothing covers the point, or if what covers it is not the box's collider. The ball
    // is still falling from y = 3 and is far from here.
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0.5f}).empty() ||
                Physics2D::OverlapPoint({0, 0.5f}) != box.GetComponent<engine::Collider2D>());
    Steps(60);
    // The ball's half height is 0.25, so that is its centre on the bare ground. On top of a box
    // still in the simulation it would rest near 1.25.
    EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.05f) << "fell through where the box was";
    // The placement is written while the object is inactive, so the body has to read it when it
    // comes back rather than resume from its old pose.
    box.transform().SetPosition(Vec2{5, 3});
    box.SetActive(true);
    Steps(1);
    EXPECT_NEAR(box.GetComponent<Rigidbody2D>()->position().x, 5, 1e-3f);
    // One step of falling costs very little height, so a value above 2.5 means the body started
    // from y = 3 and not from the 0.5 it had when it was switched off.
    EXPECT_GT(box.GetComponent<Rigidbody2D>()->position().y, 2.5f);
}

namespace {
// The three flags are the expected outcome for the constraint: whether the box may move along x,
// along y, and turn.
struct ConstraintCase {
    const char* name;
    RigidbodyConstraints2D constraints;
    bool movesX, movesY, turns;
};
class Constraints : public PhysicsTest, public ::testing::WithParamInterface<ConstraintCase> {};
}  // namespace

TEST_P(Constraints, FrozenAxesStayPut) {
    const ConstraintCase& k = GetParam();
    physics.SetGravity({0, 0});
    GameObject& box = Box("box", {1, 1}, {1, 1}, RigidbodyType2D::Dynamic);
    auto* rb = box.GetComponent<Rigidbody2D>();
    rb->constraints = k.constraints;
    Steps(1);
    // The push acts 0.5 above the centre at (1, 1), so its torque is 0 * 3 - 0.5 * 3 = -1.5. One
    // impulse thus drives x, y and the rotation together, and whatever stays still was held by the
    // constraint.
    rb->AddForceAtPosition({3, 3}, {1, 1.5f}, engine::ForceMode2D::Impulse);
    Steps(25);
    // A free axis gets speed 3 at mass 1 and covers about 1.5 in 25 steps of 0.02 s, far beyond
    // the 0.05 threshold. Comparing against the flag checks both ways: frozen axes must stay and
    // free ones must move.
    EXPECT_EQ(std::fabs(rb->position().x - 1) > 0.05f, k.movesX);
    EXPECT_EQ(std::fabs(rb->position().y - 1) > 0.05f, k.movesY);
    EXPECT_EQ(std::fabs(rb->rotation()) > 1, k.turns);
}

// The name becomes part of the test's name, where googletest accepts only letters, digits and
// underscores, and it has to be unique within the table.
INSTANTIATE_TEST_SUITE_P(Table, Constraints,
                         ::testing::Values(ConstraintCase{"None", RigidbodyConstraints2D::None, true, true, true},
                                           ConstraintCase{"X", RigidbodyConstraints2D::FreezePositionX, false, true, true},
                                           ConstraintCase{"Y", RigidbodyConstraints2D::FreezePositionY, true, false, true},
                                           ConstraintCase{"Rotation", RigidbodyConstraints2D::FreezeRotation, true, true, false},
                                           ConstraintCase{"XRotation", RigidbodyConstraints2D::FreezePositionXRotation, false, true, false},
                                           ConstraintCase{"All", RigidbodyConstraints2D::FreezeAll, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, MoveRotationReachesTheAngleInOneStepAndTheAngleIsNotWrapped) {
    physics.SetGravity({0, 0});
    GameObject& box = Box("box", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    auto* rb = box.GetComponent<Rigidbody2D>();
    // The turns grow from 90 to 110, 150 and 375 degrees. The later ones would fail if the body
    // took the shorter way round or folded the target into one turn.
    for (float target : {90.0f, 200.0f, 350.0f, 725.0f}) {
        rb->MoveRotation(target);
        Steps(1);
        EXPECT_NEAR(rb->rotation(), target, 0.01f);
        EXPECT_NEAR(rb->angularVelocity(), 0, 1e-3f) << "the body keeps its own spin";
    }
    // 725 - 2 * 360 = 5.
    EXPECT_NEAR(box.transform().angle(), 5, 0.01f) << "the transform holds the wrapped angle";
}

TEST_F(PhysicsTest, MovePositionOfAKinematicBodyGetsThereAndStops) {
    GameObject& box = Box("box", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
    auto* rb = box.GetComponent<Rigidbody2D>();
    rb->MovePosition({2, 1});
    Steps(1);
    EXPECT_NEAR(rb->position().x, 2, 1e-4f);
    EXPECT_NEAR(rb->position().y, 1, 1e-4f);
    // No new request is made here, so the body must stay. If the speed that carried it 2 units in
    // one step were kept, it would be at x = 8 after these three.
    Steps(3);
    EXPECT_NEAR(rb->position().x, 2, 1e-4f);
    EXPECT_NEAR(box.transform().position().x, 2, 1e-4f);
}

TEST_F(PhysicsTest, MassGravityScaleAndForcesActAsGiven) {
    physics.SetGravity({0, -10});
    GameObject& light = Box("light", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    GameObject& heavy = Box("heavy", {3, 0}, {0.2f, 0.2f}, RigidbodyType2D::Dynamic);  // small but heavy
    GameObject& floating = Box("float", {6, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    // Each body isolates one effect: with no gravity, light and heavy show the impulse alone,
    // while floating gets no push and shows the gravity scale alone.
    light.GetComponent<Rigidbody2D>()->gravityScale = 0;
    heavy.GetComponent<Rigidbody2D>()->gravityScale = 0;
    heavy.GetComponent<Rigidbody2D>()->mass = 4;
    floating.GetComponent<Rigidbody2D>()->gravityScale = 2;
    light.GetComponent<Rigidbody2D>()->AddForce({2, 0}, engine::ForceMode2D::Impulse);
    heavy.GetComponent<Rigidbody2D>()->AddForce({2, 0}, engine::ForceMode2D::Impulse);
    Steps(1);
    EXPECT_NEAR(light.GetComponent<Rigidbody2D>()->velocity().x, 2, 1e-4f);
    // 2 / 4 = 0.5. A mass taken from the 0.2 x 0.2 area would give a far higher speed.
    EXPECT_NEAR(heavy.GetComponent<Rigidbody2D>()->velocity().x, 0.5f, 1e-4f) << "the mass, not the size";
    EXPECT_NEAR(floating.GetComponent<Rigidbody2D>()->velocity().y, -20 * kStep, 1e-4f);
    // A continuous force acts over the next step only.
    light.GetComponent<Rigidbody2D>()->AddForce({0, 50});
    // Two steps are run on purpose: a force that was not cleared after the first would leave 100 *
    // kStep instead of 50 * kStep.
    Steps(2);
    EXPECT_NEAR(light.GetComponent<Rigidbody2D>()->velocity().y, 50 * kStep, 1e-4f);
}

TEST_F(PhysicsTest, MadeKinematicABodyStopsWhereItIs) {
    GameObject& box = Box("box", {0, 5}, {1, 1}, RigidbodyType2D::Dynamic);
    auto* rb = box.GetComponent<Rigidbody2D>();
    Steps(20);
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    // The height is taken right after the switch, while the body was at full falling speed. Any
    // speed it kept would show in the next 20 steps.
    float y = rb->position().y;
    Steps(20);
    EXPECT_NEAR(rb->position().y, y, 1e-5f);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    Steps(20);
    EXPECT_LT(rb->position().y, y - 0.1f);
}

// A turned body under a parent that carries it: a mount mirrored for the other side turns the
// same way as one that is not. Its picture, its collider and its angle agree while the parent
// moves it about, whether the mirror is the parent's, its own or none.
struct CarriedCase {
    const char* name;
    float parentScaleX, ownScaleX;
};
// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// CarriedCase. Without it a failing case is printed as raw bytes.
void PrintTo(const CarriedCase& c, std::ostream* os) { *os << c.name; }
class CarriedBody : public PhysicsTest, public ::testing::WithParamInterface<CarriedCase> {};

TEST_P(CarriedBody, TurnedKeepsItsAngleItsPictureAndItsColliderTogether) {
    physics.SetGravity({0, 0});
    GameObject& mount = world.CreateObject("mount");
    mount.transform().SetLocalScale({GetParam().parentScaleX, 1, 1});
    GameObject& arm = Box("arm", {0, 0}, {4, 0.2f}, RigidbodyType2D::Dynamic, &mount.transform());
    arm.transform().SetLocalScale({GetParam().ownScaleX, 1, 1});
    auto* rb = arm.GetComponent<Rigidbody2D>();
    // The second turn starts from the already turned and carried pose, so it swings through 80
    // degrees and crosses zero.
    for (float turn : {30.0f, -50.0f}) {
        SCOPED_TRACE(testing::Message() << "turned to " << turn);
        rb->MoveRotation(turn);
        Steps(1);
        for (int i = 0; i < 3; ++i) {  // the mount flies on, each frame
            mount.transform().Translate({0.5f, 0.25f});
            Steps(1);
        }
        EXPECT_NEAR(rb->rotation(), turn, 0.5f);
        const Vec2 along{std::cos(turn * engine::kDeg2Rad), std::sin(turn * engine::kDeg2Rad)};
        // applyLinear leaves out the translation, so this is where the arm's own x axis points in
        // the world, mirrors included.
        const Vec2 drawn = arm.transform().localToWorld().applyLinear({1, 0});
        // The cross product over the length is the sine of the angle between the two directions.
        // It is also zero when they are opposite, which is needed because a mirrored arm at 30
        // degrees has its x axis pointing to 210.
        EXPECT_NEAR(engine::Cross(drawn, along) / drawn.length(), 0, 1e-3f) << "drawn along its angle";
        const Vec2 at = rb->position();
        const Vec2 across{along.x, -along.y};  // the same turn the other way
        // The arm reaches 2 from its centre, so 1.8 along it is just inside. At 30 degrees the
        // point on the other side lies 1.8 * sin(60) = 1.56 off the arm's line, well beyond its
        // half thickness of 0.1.
        EXPECT_TRUE(Physics2D::OverlapPoint(at + along * 1.8f)) << "the collider lies along its angle";
        EXPECT_FALSE(Physics2D::OverlapPoint(at + across * 1.8f));
    }
}

// In the last case the two mirrors cancel, so the arm has no net flip in the world although both
// scales are negative.
INSTANTIATE_TEST_SUITE_P(Mirrors, CarriedBody,
                         ::testing::Values(CarriedCase{"Plain", 1, 1}, CarriedCase{"MountMirrored", -1, 1},
                                           CarriedCase{"OwnMirror", 1, -1}, CarriedCase{"BothMirrored", -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsDeterminism, TheSameInputsGiveTheSameWorldStepForStep) {
    // Each run builds its own world, so nothing can carry over from the first run to the second.
    auto run = [](std::vector<float>& trace) {
        engine::World world;
        engine::PhysicsSystem2D::Of(world);
        GameObject& ground = world.CreateObject("g");
        ground.AddComponent<engine::BoxCollider2D>()->size = {20, 1};
        for (int i = 0; i < 8; ++i) {
            GameObject& b = world.CreateObject("b");
            // Each box is shifted 0.3 sideways and tilted 10 degrees more than the one below, so
            // the pile topples and many contacts feed into the result.
            b.transform().SetPosition(Vec2{0.3f * i, 1.0f + 1.1f * i});
            b.transform().SetRotation(10.0f * i);
            b.AddComponent<Rigidbody2D>();
            b.AddComponent<engine::BoxCollider2D>();
        }
        for (int f = 0; f < 120; ++f) {
            world.Frame(1.0f / 60.0f);
            for (const auto& o : world.objects()) trace.push_back(o->transform().position().x), trace.push_back(o->transform().angle());
        }
    };
    std::vector<float> a, b;
    run(a);
    run(b);
    // The comparison is exact, with no tolerance: a small difference in one step would grow
    // through the later contacts. A NaN in the trace fails too, as it is not equal to itself.
    EXPECT_EQ(a, b);
}
