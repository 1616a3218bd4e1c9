// The barrel's aim: the elevation above forward that looks at a point, for either side and a
// tilted machine, and the spawn point turned so shots leave along the barrel.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "game/machines/machine_aim.h"
#include "game/machines/machine_fixture.h"

namespace machines_test {
namespace {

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

using MachineAiming = MachineTest;

TEST_F(MachineAiming, ShotsLeaveAlongTheBarrelTowardAnEnemyAbove) {
    for (const char* name : {"canon_L", "canon_R", "panzer_L", "terminator_R"}) {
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
