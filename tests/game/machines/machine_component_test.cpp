// The machine component: the kinds' routines, hit points and death, wheels released on
// destruction, and the one removal report to the match board.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/wheel_joint.h"
#include "game/machines/machine_fixture.h"

namespace machines_test {
namespace {

using game::MachineDrive;
using game::MachineItemType;

TEST(MachineKinds, RoutineTimersAndDrives) {
    constexpr float own = -1;  // the machine's `time`
    struct Row {
        MachineItemType kind;
        bool any;
        float first, period;
        MachineDrive drive;
    };
    const Row rows[] = {
        {MachineItemType::Trap, false, 0, 0, MachineDrive::None},
        {MachineItemType::LandMine, false, 0, 0, MachineDrive::None},
        {MachineItemType::Ballista, true, 1, own, MachineDrive::TwoWheels},
        {MachineItemType::Trebuchet, true, 0.5f, own, MachineDrive::TwoWheels},
        {MachineItemType::Cannon, true, 1, own, MachineDrive::OneWheel},
        {MachineItemType::RocketCart, true, 1, 1, MachineDrive::OneWheel},
        {MachineItemType::Tank, true, 1, own, MachineDrive::AllWheels},
        {MachineItemType::Dragon, false, 0, 0, MachineDrive::None},
        {MachineItemType::BattleRobot, true, own, 0.1f, MachineDrive::AllWheels},
        {MachineItemType::Drone, true, 1, own, MachineDrive::None},
        {MachineItemType::RobotBomb, true, 1, own, MachineDrive::None},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.kind));
        const game::MachineTimer t = game::TimerOf(r.kind);
        EXPECT_EQ(t.any, r.any);
        if (r.any) {
            EXPECT_FLOAT_EQ(t.first, r.first);
            EXPECT_FLOAT_EQ(t.period, r.period);
        }
        EXPECT_EQ(game::DriveOf(r.kind), r.drive);
    }
}

using MachineComponent = MachineTest;

TEST_F(MachineComponent, ZeroHitPointsSurviveBelowZeroDiesAndTheDeadIgnoreHits) {
    struct Row {
        std::vector<int> hits;
        bool dead;
        float left;  // hit points after the hits
    };
    const Row rows[] = {
        {{100}, false, 0},         // exactly 0 survives
        {{100, 1}, true, -1},      // the next positive hit kills
        {{150}, true, -50},
        {{150, 40, 40}, true, -50},  // later hits are ignored
        {{-20, 110}, false, 10},   // negative damage heals: nothing filters it
    };
    for (const Row& r : rows) {
        MachineManager& m = Machine("cannon_L", 0, false);
        m.health = 100;
        for (int h : r.hits) m.TakeDamage(h);
        EXPECT_EQ(m.isDie, r.dead);
        EXPECT_FLOAT_EQ(m.health, r.left);
        world().Destroy(&m.gameObject());
        Run(kFrame);
    }
}

TEST_F(MachineComponent, DestructionReleasesTheKindsWheelsAndRemovesTheMachineLater) {
    struct Row {
        const char* name;
        int released;  // of the machine's wheel joints, in order
        int total;
    };
    const Row rows[] = {{"mcBallista_L", 2, 2}, {"cannon_R", 1, 1}, {"tank_L", 4, 4}, {"battleRobot_R", 2, 2},
                        {"drone_L", 0, 0}, {"robot_R", 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        MachineManager& m = Machine(r.name, 0);
        Run(0.2f);
        const auto joints = m.gameObject().GetComponents<engine::WheelJoint2D>();
        ASSERT_EQ(static_cast<int>(joints.size()), r.total);
        m.TakeDamage(static_cast<int>(m.health) + 1);
        ASSERT_TRUE(m.isDie);
        int off = 0;
        for (auto* j : joints) off += j->enabled() ? 0 : 1;
        EXPECT_EQ(off, r.released);
        EXPECT_FALSE(m.IsInvoking());
        engine::Ref<engine::GameObject> o(&m.gameObject());
        Run(2.8f);
        EXPECT_FALSE(Gone(o.get()));
        Run(0.4f);
        EXPECT_TRUE(Gone(o.get()));
    }
}

TEST_F(MachineComponent, ADestroyedBallistaHidesItsLoadedBolt) {
    MachineManager& m = Machine("mcBallista_R", 0);
    ASSERT_TRUE(m.arrow && m.arrow->activeSelf());
    m.TakeDamage(100000);
    EXPECT_FALSE(m.arrow->activeSelf());
}

TEST_F(MachineComponent, RemovalReportsReachTheBoardOnce) {
    MachineManager& a = Machine("tank_L", -10);
    MachineManager& b = Machine("drone_L", -20);
    Machine("cannon_L", -30, false);  // never registered: its removal reports nothing
    Run(0.1f);
    ASSERT_EQ(board->value_Left, 2);
    a.TakeDamage(100000);
    world().Destroy(&a.gameObject());  // removed at once as well as 3 s after its death
    Run(3.5f);
    EXPECT_EQ(board->value_Left, 1);
    board->RemoveObject_Left();  // the side clear removes the drone and the unregistered cannon
    Run(0.1f);
    EXPECT_EQ(board->value_Left, 0);
    (void)b;
}

TEST_F(MachineComponent, ARemovalWithNoBoardReportsNothing) {
    MachineManager& m = Machine("cannon_R", 10);
    Run(0.1f);
    world().Destroy(&board->gameObject());
    Run(0.1f);
    world().Destroy(&m.gameObject());
    Run(0.1f);  // nothing to report to, and nothing breaks
    SUCCEED();
}

TEST_F(MachineComponent, BattleStartsTheRoutineOnceWhetherPlacedBeforeOrDuring) {
    MachineManager& before = Machine("cannon_L", -10);
    EXPECT_EQ(before.i, 0);
    StartBattle();
    StartBattle();  // the event raised again changes nothing
    EXPECT_EQ(before.i, 2);
    MachineManager& during = Machine("cannon_L", -20);
    EXPECT_EQ(during.i, 1);
}

}  // namespace
}  // namespace machines_test
