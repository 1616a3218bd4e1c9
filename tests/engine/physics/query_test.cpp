// Overlaps and casts: layer masks, triggers, creation order and distance order.
#include <cmath>
#include <vector>

#include "physics_fixture.h"

using namespace physics_test;
using engine::Collider2D;
using engine::LayerMask;
namespace Physics2D = engine::Physics2D;

namespace {

// Checks which colliders the overlap and cast queries return, in what order, and how masks,
// triggers and layer changes affect them. Put makes unit boxes on one of two layers and returns
// their colliders, which the tests compare by pointer with the query results. The queries take no
// world argument, yet they follow the settings made on the fixture's physics system. Most of this
// needs no Steps call; the collision matrix test does, because it watches a body fall.
class QueryTest : public PhysicsTest {
protected:
    static constexpr int kA = 8, kB = 9;
    // The box is 1 by 1, so its faces lie 0.5 from the given point: one put at x = 3 starts at
    // 2.5.
    Collider2D* Put(const std::string& name, Vec2 at, int layer, bool trigger = false) {
        GameObject& o = StaticBox(name, at, {1, 1});
        o.SetLayer(layer);
        auto* c = o.GetComponent<Collider2D>();
        c->isTrigger = trigger;
        return c;
    }
};

}  // namespace

TEST_F(QueryTest, CircleOverlapListsCollidersInCreationOrderWithinTheMask) {
    // Made far to near, so neither distance nor position gives the creation order.
    Collider2D* far = Put("far", {3, 0}, kA);
    Collider2D* near = Put("near", {-1, 0}, kA);
    Collider2D* other = Put("other", {0, 1}, kB);
    Collider2D* trigger = Put("trigger", {1, 0}, kA, true);
    Put("outside", {10, 0}, kA);

    auto all = Physics2D::OverlapCircleAll({0, 0}, 3);
    EXPECT_EQ(all, (std::vector<Collider2D*>{far, near, other, trigger}));
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 3, LayerMask::Of(kB)), std::vector<Collider2D*>{other});
    // The single-result form returns the first collider created, not the closest: far at x = 3
    // wins over near at x = -1.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 3, LayerMask::Of(kA)), far);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 3, 0), nullptr);
    physics.queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 3, LayerMask::Of(kA)), (std::vector<Collider2D*>{far, near}));
}

TEST_F(QueryTest, RaysReportTheFirstHitAndAllHitsByDistance) {
    // Created in the order b, a, c but met in the order a, b, c, so creation order cannot pass for
    // distance order.
    Collider2D* b = Put("b", {6, 0}, kA);
    Collider2D* a = Put("a", {3, 0}, kB);
    Collider2D* c = Put("c", {9, 0}, kA);

    engine::RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, a);
    EXPECT_NEAR(hit.point.x, 2.5f, 0.02f);
    EXPECT_NEAR(hit.distance, 2.5f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_EQ(hit.transform, &a->transform());

    // The mask skips a, leaving b, whose near face is at 5.5. That is also why the line to x = 7
    // below finds it and the one to x = 5 does not.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 20, LayerMask::Of(kA)).collider, b);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2, LayerMask::Of(kA)));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 20));
    auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, a);
    EXPECT_EQ(all[1].collider, b);
    EXPECT_EQ(all[2].collider, c);
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {7, 0}, LayerMask::Of(kA)).collider, b);
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {5, 0}, LayerMask::Of(kA)));
}

TEST_F(QueryTest, ARayStartingInsideAColliderReportsItAtDistanceZero) {
    Collider2D* inside = Put("inside", {0, 0}, kA);
    Collider2D* ahead = Put("ahead", {4, 0}, kB);
    engine::RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10);
    EXPECT_EQ(hit.collider, inside);
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10, LayerMask::Of(kB)).collider, ahead) << "own layer masked out";
    // With this off, the box around the origin is passed over and the ray goes on to the next one.
    physics.queriesStartInColliders = false;
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10).collider, ahead);
}

TEST_F(QueryTest, CircleCastMeetsWhatTheRayWouldMiss) {
    // The lower edge is at 0.9 - 0.5 = 0.4, above a ray along y = 0 but within reach of a circle
    // of radius 0.5.
    Collider2D* high = Put("high", {5, 0.9f}, kA);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
    engine::RaycastHit2D hit = Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, high);
    // The circle touches the corner (4.5, 0.4). Its centre is then 0.3 short of it in x, the root
    // of 0.25 - 0.16, so about 4.2.
    EXPECT_NEAR(hit.centroid.x, 4.5f - std::sqrt(0.25f - 0.16f), 0.05f);
    EXPECT_LT(hit.normal.x, 0);
    EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, 10, LayerMask::Of(kB)));
}

TEST_F(QueryTest, QueriesSeeObjectsMadeThisFrameAndNotDeactivatedOnes) {
    Collider2D* fresh = Put("fresh", {0, 0}, kA);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), fresh) << "before any physics step";
    EXPECT_EQ(Physics2D::OverlapBox({0.4f, 0}, {0.2f, 0.2f}, 45), fresh);
    fresh->gameObject().SetActive(false);
    // No step runs between the switch and the query, so the change must show at once.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    fresh->gameObject().SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), fresh);
}

TEST_F(QueryTest, ALayerChangeAndTheCollisionMatrixApply) {
    world.layers().SetCollides(kA, kB, false);
    GameObject& floor = StaticBox("floor", {0, 0}, {10, 0.2f});
    floor.SetLayer(kA);
    GameObject& box = Box("box", {0, 1}, {0.5f, 0.5f}, engine::RigidbodyType2D::Dynamic);
    box.SetLayer(kB);
    Steps(30);
    EXPECT_LT(box.transform().position().y, 0) << "layers that do not touch";
    box.transform().SetPosition(Vec2{0, 1});
    box.SetLayer(kA);
    Steps(60);
    // The floor's top is at 0.1 and the box is 0.25 from centre to edge, so it rests near 0.35.
    EXPECT_GT(box.transform().position().y, 0.2f);
    box.SetLayer(kB);
    Steps(30);
    EXPECT_LT(box.transform().position().y, 0) << "a body resting on the floor drops once its layer stops touching";
}

TEST(LayerMaskTest, ALayerOutsideTheThirtyTwoIsInNoMask) {
    // An unknown layer name gives -1: it must select nothing rather than wrap round to layer 31.
    for (int layer : {-1, -33, 32, 40}) {
        SCOPED_TRACE(layer);
        // Taken modulo 32, layer 32 would turn into 0 and 40 into 8, so the bounds must be tested
        // before any bit is shifted.
        EXPECT_EQ(LayerMask::Of(layer).value, 0u);
        EXPECT_FALSE(LayerMask(LayerMask::kAll).Contains(layer));
    }
    EXPECT_EQ(LayerMask::Of(31).value, 1u << 31);
    EXPECT_TRUE(LayerMask(LayerMask::kAll).Contains(0));
}
