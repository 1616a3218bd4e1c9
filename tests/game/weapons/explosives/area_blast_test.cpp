// The shared blast step: who it reaches, how hard it pushes, what it hurts, and what it skips.
#include <gtest/gtest.h>

#include "game/weapons/explosives/area_blast.h"
#include "game/weapons/explosives/blast_effect.h"
#include "game/weapons/explosives/explosive_fixture.h"

namespace explosives_test {
namespace {

using game::AreaBlast;
using game::Blast;

constexpr engine::Vec2 kCentre{0, 60};

// Every row gets a fresh target and one blast. The push grows with the distance from the centre:
// at two units and a factor of 10 the force is 20, so a body of mass 1 gains 20 × step in one
// step.
TEST_F(ExplosiveTest, AreaBlastReachesTheMaskWithinTheRadiusPushingByDistance) {
    struct Case {
        const char* what;
        engine::Vec2 offset;
        const char* layer;
        bool isPart;
        // Counts whatever the blast reached, so a pushed object that is no body part is a hit too.
        bool hit;
        float pushX;  // expected velocity after one step, per unit of push factor and distance
    };
    const Case cases[] = {
        {"at the centre: full damage, no push", {0, 0}, "PlayerR", true, true, 0},
        {"one unit right", {1, 0}, "PlayerR", true, true, 1},
        {"two units right: twice the push", {2, 0}, "PlayerR", true, true, 2},
        {"two units left", {-2, 0}, "PlayerR", true, true, -2},
        {"not a body part: pushed, not hurt", {1, 0}, "PlayerR", false, true, 1},
        {"outside the radius", {3.5f, 0}, "PlayerR", true, false, 0},
        {"off the mask", {1, 0}, "PlayerL", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Target t = MakeTarget(kCentre + c.offset, c.layer, c.isPart);
        Step();  // the collider joins the world
        // In order: centre, radius, mask, push factor, damage, and the force passed on with the
        // hit. The radius of 3 leaves out the row at 3.5.
        const int n = AreaBlast({kCentre, 3, Mask("PlayerR"), 10, 500, 7});
        EXPECT_EQ(n, c.hit ? 1 : 0);
        if (t.part) {
            // This must stop the test on a wrong count, because the lines below index the first
            // hit.
            ASSERT_EQ(t.part->hits.size(), c.hit ? 1u : 0u);
            if (c.hit) {
                EXPECT_EQ(t.part->hits[0].damage, 500);
                EXPECT_EQ(t.part->hits[0].force, 7);
            }
        }
        // The blast only applies a force; the velocity shows after the next physics step.
        Step();
        // Force × step ÷ mass (mass 1), the factor 10.
        const float dt = world().clock().fixedDeltaTime;
        EXPECT_NEAR(t.body->velocity().x, c.pushX * 10 * dt, 1e-3);
        EXPECT_NEAR(t.body->velocity().y, 0, 1e-3);
        // The old target has to leave the world before the next row, or that row's blast would
        // count it as well.
        world().Destroy(t.object);
        Step();
    }
}

// The bodiless target has a part that could be hurt, yet it is neither counted nor damaged. The
// one behind it must still be reached, so a missing body skips one collider and does not end the
// search.
TEST_F(ExplosiveTest, AreaBlastSkipsCollidersWithoutABodyAndGoesOn) {
    Target loose = MakeTarget(kCentre + engine::Vec2{0.5f, 0}, "PlayerR", true, false);
    Target solid = MakeTarget(kCentre + engine::Vec2{1, 0}, "PlayerR");
    Step();
    EXPECT_EQ(AreaBlast({kCentre, 3, Mask("PlayerR"), 10, 100, 0}), 1);
    EXPECT_TRUE(loose.part->hits.empty());
    EXPECT_EQ(solid.part->hits.size(), 1u);
}

// Zero switches off one half of the blast. With no damage the part receives no hit at all, not a
// hit of zero, while the return value stays 1 in both cases.
TEST_F(ExplosiveTest, AreaBlastWithoutDamageOrPushLeavesThatOut) {
    struct Case {
        float push, damage;
        bool moved, hurt;
    };
    for (const Case& c : {Case{0, 1000, false, true}, Case{10, 0, true, false}}) {
        SCOPED_TRACE(c.push);
        Target t = MakeTarget(kCentre + engine::Vec2{1, 0});
        Step();
        EXPECT_EQ(AreaBlast({kCentre, 3, Mask("PlayerR"), c.push, c.damage, 0}), 1);
        Step();
        EXPECT_EQ(t.body->velocity().x > 0, c.moved);
        EXPECT_EQ(t.part->hits.size(), c.hurt ? 1u : 0u);
        world().Destroy(t.object);
        Step();
    }
}

TEST_F(ExplosiveTest, AreaBlastCanPushAwayFromAnotherPoint) {
    // Found around the centre, pushed away from a point two units to its left.
    Target t = MakeTarget(kCentre);
    Step();
    // The second argument moves only the origin of the push; the search stays around the centre
    // with radius 1. The target sits at the centre, where the default origin would not move it,
    // but here it is two units from the origin and gains 2 × 10 × step.
    EXPECT_EQ(AreaBlast({kCentre, 1, Mask("PlayerR"), 10, 0, 0}, kCentre - engine::Vec2{2, 0}), 1);
    Step();
    EXPECT_NEAR(t.body->velocity().x, 2 * 10 * world().clock().fixedDeltaTime, 1e-3);
}

// The effect blasts while it is being instantiated, so the hits are read with no step in between.
// That is why the targets' colliders must have joined the world beforehand.
TEST_F(ExplosiveTest, TheRocketsBlastEffectHitsTheEnemyAroundItOnly) {
    Target enemy = MakeTarget(kCentre + engine::Vec2{1, 0}, "PlayerR");
    Target friendly = MakeTarget(kCentre + engine::Vec2{-1, 0}, "PlayerL");
    Step();
    engine::GameObject& fx = world().Instantiate("ShotBlast_L", engine::Vec3{kCentre, 0});
    auto* blast = fx.GetComponent<game::BlastEffect>();
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast->hits(), 1);
    ASSERT_EQ(enemy.part->hits.size(), 1u);
    // Compared with the effect's own field, so tuning the template's damage does not break the
    // test.
    EXPECT_EQ(enemy.part->hits[0].damage, blast->damage);
    EXPECT_TRUE(friendly.part->hits.empty());
}

}  // namespace
}  // namespace explosives_test
