// The physics edge: a non-finite position, force or ray, or a ray with no direction, is refused
// with one log line naming the object, and the simulation goes on.
#include <functional>
#include <limits>

#include "physics_fixture.h"
#include "support/log_capture.h"

using namespace physics_test;
namespace Physics2D = engine::Physics2D;

namespace {

// Passes NaN, infinity and out-of-range values to bodies, transforms, colliders and queries, and
// checks that each is refused with a single log line while poses stay finite. A table drives the
// entry points one by one against a fresh crate. Two further tests cover a body that starts at a
// NaN position and rays whose direction is finite but huge.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Dereferences without a check, so it fits only objects made with a Rigidbody2D, such as those
// from Box, and not Ground or StaticBox.
Rigidbody2D& Body(GameObject& o) { return *o.GetComponent<Rigidbody2D>(); }

TEST_F(PhysicsTest, ABadNumberAtAnEntryPointIsRefusedWithOneLineNamingTheObject) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> call;
        // Text the log must hold exactly once. The query rows name just the function, since a ray
        // or overlap belongs to no object.
        const char* line;
    };
    const Case cases[] = {
        {"move to NaN", [](GameObject& o) { Body(o).MovePosition({kNaN, 0}); },
         "Rigidbody2D.MovePosition refused on \"crate\": not finite (nan, 0)"},
        {"turn to infinity", [](GameObject& o) { Body(o).MoveRotation(kInf); }, "Rigidbody2D.MoveRotation refused on \"crate\""},
        {"infinite force", [](GameObject& o) { Body(o).AddForce({kInf, 0}); }, "Rigidbody2D.AddForce refused on \"crate\""},
        {"force at NaN", [](GameObject& o) { Body(o).AddForceAtPosition({1, 0}, {kNaN, 0}, engine::ForceMode2D::Impulse); },
         "Rigidbody2D.AddForceAtPosition refused on \"crate\""},
        {"NaN torque", [](GameObject& o) { Body(o).AddTorque(kNaN); }, "Rigidbody2D.AddTorque refused on \"crate\""},
        {"NaN velocity", [](GameObject& o) { Body(o).SetVelocity({0, kNaN}); }, "Rigidbody2D.SetVelocity refused on \"crate\""},
        {"no mass", [](GameObject& o) { Body(o).SetMass(0); }, "Rigidbody2D.SetMass refused on \"crate\": a mass must be above 0"},
        {"negative drag", [](GameObject& o) { Body(o).SetLinearDrag(-1); },
         "Rigidbody2D.SetLinearDrag refused on \"crate\": a drag must be 0 or more"},
        {"transform put at NaN", [](GameObject& o) { o.transform().SetPosition(Vec2{kNaN, kNaN}); },
         "moving a body to (x, y, angle, scale) refused on \"crate\""},
        {"point test at NaN", [](GameObject& o) { o.GetComponent<engine::Collider2D>()->OverlapPoint({kNaN, 1}); },
         "Collider2D.OverlapPoint refused on \"crate\""},
        {"ray from NaN", [](GameObject&) { Physics2D::Raycast({kNaN, 0}, {1, 0}); }, "Physics2D.Raycast refused"},
        {"ray along nothing", [](GameObject&) { Physics2D::RaycastAll({0, 0}, {0, 0}); },
         "Physics2D.RaycastAll refused: the direction is zero"},
        {"ray of NaN length", [](GameObject&) { Physics2D::Raycast({0, 0}, {1, 0}, kNaN); },
         "Physics2D.Raycast refused: the length is not a number"},
        {"circle cast along infinity", [](GameObject&) { Physics2D::CircleCast({0, 0}, 1, {kInf, 1}); },
         "Physics2D.CircleCast refused"},
        {"overlap at NaN", [](GameObject&) { Physics2D::OverlapCircle({kNaN, 0}, 1); }, "Physics2D.OverlapCircle refused"},
        {"point at infinity", [](GameObject&) { Physics2D::OverlapPoint({0, -kInf}); }, "Physics2D.OverlapPoint refused"},
    };
    Ground();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& crate = Box("crate", {0, 3}, {1, 1}, engine::RigidbodyType2D::Dynamic);
        // Lets the crate be built and start falling, so the bad call meets a live body.
        Steps(2);
        // Opened after the build steps, so it covers only the call and the five steps after it. A
        // refusal repeated on each step would raise the count above 1 and fail.
        testing_support::LogCapture log;
        c.call(crate);
        Steps(5);
        EXPECT_EQ(log.Count(c.line), 1) << log.All();
        EXPECT_TRUE(engine::IsFinite(Body(crate).position()));
        EXPECT_TRUE(engine::IsFinite(crate.transform().position().xy())) << "the body's pose puts the transform right";
        // Matters for the row that sets a mass of 0: the refused value must not have been stored.
        EXPECT_GT(Body(crate).mass, 0);
        // The next crate is made at the same spot, so this one is destroyed and a step run before
        // the loop goes on.
        world.Destroy(&crate);
        Steps(1);
    }
}

TEST_F(PhysicsTest, ABodyAtANonFinitePointIsBuiltOnlyOnceItIsMovedToOne) {
    // Opened before the crate is made, because here the refusal comes from building the body.
    testing_support::LogCapture log;
    GameObject& crate = Box("crate", {kNaN, kNaN}, {1, 1}, engine::RigidbodyType2D::Dynamic);
    Steps(5);
    EXPECT_FALSE(Body(crate).isBuilt());
    // Five steps have tried the same bad position, yet one line is expected. The text stops after
    // the two coordinates, leaving angle and scale unchecked.
    EXPECT_EQ(log.Count("building a body at (x, y, angle, scale) refused on \"crate\": not finite (nan, nan"), 1) << log.All();
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).empty());
    crate.transform().SetPosition(Vec2{0, 2});
    Steps(2);
    EXPECT_TRUE(Body(crate).isBuilt());
    // Only x is compared, since the body is already falling in y.
    EXPECT_NEAR(Body(crate).position().x, 0, 1e-4f);
}

TEST_F(PhysicsTest, ARayOfAHugeFiniteDirectionIsCastAlongIt) {
    GameObject& wall = StaticBox("wall", {5, 0}, {1, 4});
    // A direction this long has no length in floats; it still says which way to look.
    auto hit = Physics2D::Raycast({0, 0}, {1e37f, 0});
    // Squaring 1e37 gives 1e74, far above the float limit of about 3.4e38, so a plain length would
    // be infinite. The wall is 1 wide at x = 5, which puts the near face at 4.5.
    EXPECT_EQ(hit.collider, wall.GetComponent<engine::Collider2D>());
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {3e38f, 1}).collider, wall.GetComponent<engine::Collider2D>());
}

}  // namespace
