// Collider shapes: scale, mirroring, offsets, compound bodies, tiny sizes and run-time changes.
#include <cmath>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/edge_collider.h"
#include "engine/physics/polygon_collider.h"
#include "physics_fixture.h"

using namespace physics_test;
using engine::Collider2D;
using engine::RigidbodyType2D;
namespace Physics2D = engine::Physics2D;

namespace {
// Asks the whole physics world, not one collider, so a test has to keep its other shapes away from
// the points it probes.
bool Solid(Vec2 p) { return Physics2D::OverlapPoint(p) != nullptr; }
}  // namespace

TEST_F(PhysicsTest, ShapesFollowTheWorldScaleAndANegativeXScaleMirrorsThem) {
    GameObject& parent = world.CreateObject("parent");
    parent.transform().SetLocalScale({2, 3, 1});
    GameObject& o = world.CreateObject("box", &parent.transform());
    auto* box = o.AddComponent<engine::BoxCollider2D>();
    box->size = {1, 1};
    box->offset = {1, 0};
    // The offset 1 and the size 1 are both doubled in x and the height is tripled, so the box
    // covers x from 1 to 3 and y from -1.5 to 1.5. No step has run yet: the query must see the new
    // collider by itself.
    EXPECT_TRUE(Solid({2.9f, 1.4f}));
    EXPECT_FALSE(Solid({3.1f, 0}));
    EXPECT_FALSE(Solid({-2, 0}));
    o.transform().SetLocalScale({-1, 1, 1});
    Steps(1);
    // The negative scale turns the offset round as well, so the box now covers x from -3 to -1.
    EXPECT_TRUE(Solid({-2.9f, 1.4f})) << "mirrored about the object";
    EXPECT_FALSE(Solid({2, 0}));
}

TEST_F(PhysicsTest, CircleRadiusFollowsTheLargerScale) {
    GameObject& o = world.CreateObject("ball");
    o.transform().SetLocalScale({1, 4, 1});
    o.AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
    // The radius is 0.5 * 4 = 2 in every direction. Probing along x, where the scale is only 1,
    // tells this apart from an ellipse or from a radius of 0.5.
    EXPECT_TRUE(Solid({1.9f, 0}));
    EXPECT_FALSE(Solid({2.1f, 0}));
}

TEST_F(PhysicsTest, ZeroSizesNeverReachTheEngineAndStillWork) {
    Ground();
    GameObject& flat = Box("flat", {0, 2}, {0, 0}, RigidbodyType2D::Dynamic);
    GameObject& dot = world.CreateObject("dot");
    dot.transform().SetPosition(Vec2{3, 2});
    dot.AddComponent<Rigidbody2D>();
    dot.AddComponent<engine::CircleCollider2D>()->radius = 0;
    GameObject& line = world.CreateObject("line");
    // Both points coincide, so the edge has no length; the three polygon points below lie on one
    // line and enclose no area. This object has no body and is not checked later: it only has to
    // get through the steps.
    line.AddComponent<engine::EdgeCollider2D>()->points = {{1, 1}, {1, 1}};
    line.AddComponent<engine::PolygonCollider2D>()->points = {{0, 0}, {1, 0}, {2, 0}};
    GameObject& squashed = Box("squashed", {-3, 2}, {1, 1}, RigidbodyType2D::Dynamic);
    squashed.transform().SetLocalScale({0, 1, 1});
    Steps(100);
    for (GameObject* o : {&flat, &dot, &squashed}) {
        // One tolerance serves all three: flat and dot end up close to y = 0, while squashed has
        // lost only its width and rests with its centre near 0.5.
        EXPECT_NEAR(o->transform().position().y, 0, 0.6f) << o->name() << " rests on the ground";
        EXPECT_TRUE(std::isfinite(o->transform().position().x));
    }
}

TEST_F(PhysicsTest, AConcavePolygonKeepsItsNotch) {
    GameObject& o = world.CreateObject("L");
    o.AddComponent<engine::PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_TRUE(Solid({0.5f, 1.5f}));
    EXPECT_TRUE(Solid({1.5f, 0.5f}));
    // The point lies within the 2 x 2 bounds of the L but outside its outline, while the two
    // points above lie in its upright and its foot.
    EXPECT_FALSE(Solid({1.5f, 1.5f}));
}

TEST_F(PhysicsTest, CapsuleAndEdgeShapes) {
    GameObject& edge = world.CreateObject("edge");
    edge.AddComponent<engine::EdgeCollider2D>()->points = {{-5, 0}, {0, -1}, {5, 0}};
    GameObject& pill = world.CreateObject("pill");
    pill.transform().SetPosition(Vec2{0, 3});
    pill.AddComponent<Rigidbody2D>();
    auto* cap = pill.AddComponent<engine::CapsuleCollider2D>();
    cap->size = {0.5f, 2};
    EXPECT_TRUE(Solid({0, 3.9f}));
    // The pill spans y from 2 to 4 with a radius of 0.25, so its upper cap is centred at (0,
    // 3.75). The point is about 0.31 from there and outside, though a plain 0.5 x 2 box would
    // contain it.
    EXPECT_FALSE(Solid({0.24f, 3.95f})) << "the ends are round";
    Steps(150);
    Vec2 at = pill.transform().position().xy();
    // The height of the V-shaped edge below the pill: -1 at x = 0, rising to 0 at x = 5 or -5.
    float lineY = -1 + std::fabs(at.x) / 5;
    // The pill's centre is about 1 above the line if it stays upright and about 0.25 if it tips
    // over; the range from 0 to 1.1 accepts either.
    EXPECT_LT(at.y, lineY + 1.1f) << "came down";
    EXPECT_GT(at.y, lineY) << "and rests on the edge";
}

TEST_F(PhysicsTest, AChildColliderFeedsItsParentsBodyAndTheBodySetsTheMass) {
    physics.SetGravity({0, 0});
    GameObject& body = Box("body", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    auto* rb = body.GetComponent<Rigidbody2D>();
    rb->mass = 2;
    GameObject& arm = world.CreateObject("arm", &body.transform());
    arm.transform().SetLocalPosition({2, 0, 0});
    auto* armBox = arm.AddComponent<engine::BoxCollider2D>();
    Steps(1);
    EXPECT_EQ(armBox->attachedRigidbody(), rb);
    EXPECT_EQ(rb->attachedColliders().size(), 2u);
    // Equal boxes at x = 0 and x = 2 balance at 1.
    EXPECT_NEAR(rb->worldCenterOfMass().x, 1, 1e-3f) << "two equal boxes";
    // The push runs along the line through both boxes and causes no turn, so the arm must still be
    // exactly 2 to the right afterwards. The speed is 2 / 2 = 1.
    rb->AddForce({2, 0}, engine::ForceMode2D::Impulse);
    Steps(10);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-3f) << "the body's mass, not the colliders' area";
    EXPECT_NEAR(arm.transform().position().x, rb->position().x + 2, 1e-3f);
    EXPECT_TRUE(Solid(arm.transform().position().xy()));
}

TEST_F(PhysicsTest, ACollidersBodyComesAndGoes) {
    GameObject& o = StaticBox("box", {0, 3}, {1, 1});
    auto* box = o.GetComponent<Collider2D>();
    Steps(5);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_NEAR(o.transform().position().y, 3, 1e-5f) << "a static collider";
    auto* rb = o.AddComponent<Rigidbody2D>();
    Steps(5);
    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_LT(o.transform().position().y, 3) << "now falls";
    engine::Destroy(rb);
    // Destroy takes effect at the end of the frame, so the body may still fall during this step.
    // The resting height is therefore read only after it.
    Steps(1);
    float y = o.transform().position().y;
    Steps(5);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_NEAR(o.transform().position().y, y, 1e-5f);
    EXPECT_TRUE(Solid({0, y}));
}

TEST_F(PhysicsTest, TriggersAndDisabledCollidersLetThingsThrough) {
    GameObject& floor = StaticBox("floor", {0, 0}, {10, 0.2f});
    auto* col = floor.GetComponent<Collider2D>();
    GameObject& box = Box("box", {0, 1}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    Steps(50);
    // Resting on the floor puts the centre at 0.1 + 0.25 = 0.35, so above 0.2 means held and below
    // -0.5 means fallen through.
    EXPECT_GT(box.transform().position().y, 0.2f);
    col->SetTrigger(true);
    Steps(30);
    EXPECT_LT(box.transform().position().y, -0.5f);
    col->SetTrigger(false);
    // The box has to be lifted back above the floor, since from below it would go on falling
    // whether the floor is solid or not.
    box.transform().SetPosition(Vec2{0, 1});
    Steps(50);
    EXPECT_GT(box.transform().position().y, 0.2f);
    col->SetEnabled(false);
    Steps(30);
    EXPECT_LT(box.transform().position().y, -0.5f);
}

TEST_F(PhysicsTest, AnIgnoredPairPassesThroughEachOtherUntilItCollidesAgain) {
    GameObject& floor = StaticBox("floor", {0, 0}, {10, 0.2f});
    GameObject& box = Box("box", {0, 1}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    const Collider2D& a = *floor.GetComponent<Collider2D>();
    const Collider2D& b = *box.GetComponent<Collider2D>();
    Physics2D::IgnoreCollision(a, b);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(b, a)) << "a pair, whichever way round";
    Steps(30);
    EXPECT_LT(box.transform().position().y, -0.5f);
    // The third argument lifts the ignore, again with the pair given the other way round.
    Physics2D::IgnoreCollision(b, a, false);
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(a, b));
    box.transform().SetPosition(Vec2{0, 1});
    Steps(50);
    EXPECT_GT(box.transform().position().y, 0.2f);
}

TEST_F(PhysicsTest, AResizedBoxChangesItsShape) {
    GameObject& o = StaticBox("box", {0, 0}, {1, 1});
    auto* box = o.GetComponent<engine::BoxCollider2D>();
    EXPECT_FALSE(Solid({1.5f, 0}));
    // No step runs before the queries, so the new size must count at once. The box now reaches 2
    // in x and 0.05 in y; (0, 0.3) was inside the old shape, so finding it empty shows that shape
    // is gone.
    box->SetSize({4, 0.1f});
    EXPECT_TRUE(Solid({1.5f, 0}));
    EXPECT_FALSE(Solid({0, 0.3f}));
}

TEST_F(PhysicsTest, ABodyTurnedOverByEulerAnglesKeepsItsFlip) {
    physics.SetGravity({0, 0});
    GameObject& o = Box("flipped", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    o.transform().SetLocalEulerAngles({0, 180, 0});
    o.GetComponent<engine::BoxCollider2D>()->offset = {2, 0};
    // Half a turn about y maps x to -x, which puts the offset box at -2.
    EXPECT_TRUE(Solid({-2, 0})) << "the offset points the other way";
    auto* rb = o.GetComponent<Rigidbody2D>();
    rb->SetVelocity({1, 0});
    rb->SetAngularVelocity(45);
    Steps(50);
    // 50 steps at speed 1 last one second, taking the centre of mass from -2 to -1. The object's
    // origin circles that point as the body spins, so the origin would not show a straight drift.
    EXPECT_NEAR(rb->worldCenterOfMass().x, -1, 1e-3f) << "the box, which holds the mass, drifted by one";
    EXPECT_EQ(o.transform().eulerAngles().y, 180) << "still turned over";
    // By now the body has also turned by 45 degrees, so the point goes through both the flip and
    // the turn. The opposite offset is 4 away from it and must be empty.
    Vec2 shape = o.transform().TransformPoint({2, 0});
    EXPECT_TRUE(Solid(shape)) << "the shape sits where the transform says";
    EXPECT_FALSE(Solid(o.transform().TransformPoint({-2, 0})));
}
