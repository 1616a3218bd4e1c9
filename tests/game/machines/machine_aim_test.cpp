// The barrel's aim: the elevation above forward that looks at a point, for either side and a
// tilted machine, and the spawn point turned so shots leave along the barrel.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "game/machines/machine_aim.h"
#include "game/machines/machine_fixture.h"

namespace machines_test {
namespace {

using game::CharacterController;
using game::MachineAim;

TEST(MachineAimAngles, ElevationAboveForward) {
    struct Row {
        engine::Vec2 to;
        float body;
        bool left;
        float elevation;
    };
    const Row rows[] = {
        {{10, 0}, 0, true, 0},    {{10, 10}, 0, true, 45},   {{10, -10}, 0, true, -45},
        {{-10, 0}, 0, false, 0},  {{-10, 10}, 0, false, 45}, {{-10, -10}, 0, false, -45},
        {{10, 10}, 10, true, 35},  // a machine tipped back 10 degrees looks lower
        {{-10, 10}, -10, false, 35},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(MachineAim::ElevationTo({0, 0}, r.to, r.body, r.left), r.elevation, 1e-4)
            << r.to.x << "," << r.to.y << " body " << r.body << (r.left ? " left" : " right");
}

// The throw's arc, followed in closed form: it passes through the target at the given speed, the
// flatter of the two arcs; a target beyond reach gets none.
TEST(MachineAimThrow, TheArcPassesThroughTheTarget) {
    const float g = 9.81f, speed = 17;
    for (const engine::Vec2 to : {engine::Vec2{25, -3}, engine::Vec2{-25, -3}, engine::Vec2{8, 4}, engine::Vec2{18, -7}}) {
        SCOPED_TRACE(testing::Message() << to.x << "," << to.y);
        const auto v = MachineAim::ThrowVelocity({0, 0}, to, speed, g);
        ASSERT_TRUE(v);
        EXPECT_NEAR(v->length(), speed, 1e-3);
        EXPECT_GT(v->x * to.x, 0);
        const float t = to.x / v->x;
        EXPECT_NEAR(v->y * t - g * t * t / 2, to.y, 1e-2);
        EXPECT_LT(std::atan2(v->y, std::abs(v->x)), 45 * engine::kDeg2Rad) << "the flat arc";
    }
    EXPECT_FALSE(MachineAim::ThrowVelocity({0, 0}, {40, 0}, speed, g)) << "farther than the speed carries";
    EXPECT_FALSE(MachineAim::ThrowVelocity({0, 0}, {0, -5}, speed, g)) << "straight below";
}

using MachineAiming = MachineTest;

// The trebuchet's stone comes down on a fighter standing well inside its range, instead of
// flying over it.
TEST_F(MachineAiming, TheTrebuchetStoneFallsOnAFighterTwentyFiveAway) {
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        MachineManager& m = Machine(left ? "trebuchet_L" : "trebuchet_R", 0);
        CharacterController& foe = Place(0, !left, left ? 25.0f : -25.0f);
        Run(0.3f);
        m.Enemy.reset(&foe.gameObject());
        const float before = TotalHealth(foe);
        m.FireTrebuchet();
        Run(3);
        EXPECT_LT(TotalHealth(foe), before);
        world().Destroy(&m.gameObject());
        world().Destroy(&foe.gameObject());
        Run(kFrame);
    }
}

TEST_F(MachineAiming, ShotsLeaveAlongTheBarrelTowardAnEnemyAbove) {
    for (const char* name : {"cannon_L", "cannon_R", "tank_L", "battleRobot_R"}) {
        SCOPED_TRACE(name);
        MachineManager& m = Machine(name, 0);
        CountShots(m);
        Run(0.2f);
        m.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        const engine::Vec3 p = m.transform().position();
        const float ahead = m.isLeft ? 1.0f : -1.0f;
        engine::GameObject& e = Enemy({p.x + ahead * 12, p.y + 5}, m.isLeft ? "FighterR" : "FighterL");
        m.Enemy.reset(&e);
        m.FindNearestEnemy();
        Run(2);
        auto* aim = m.GetComponent<MachineAim>();
        ASSERT_TRUE(aim);
        EXPECT_GT(aim->elevation(), 5);
        m.speed = 30;  // the cannon draws its own per shot
        m.Launch(m.point.get(), &m.speed);
        Run(kFrame);
        const auto shots = Shots();
        ASSERT_FALSE(shots.empty());
        const engine::Vec2 v = shots.back()->GetComponent<engine::Rigidbody2D>()->velocity();
        EXPECT_GT(v.x * ahead, 0);  // toward the enemy
        EXPECT_GT(v.y, 0);          // and upward, as the barrel looks
        for (auto* s : shots) world().Destroy(&s->gameObject());
        world().Destroy(&m.gameObject());
        world().Destroy(&e);
        Run(kFrame);
    }
}

}  // namespace
}  // namespace machines_test
