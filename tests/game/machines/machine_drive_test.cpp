// Driving and moving: which wheels a kind drives and which way, braking once the finder's enemy
// is within farValue, what a lost enemy leaves running, one drive at a time, and the straight
// moves of the drone and the robot bomb.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/physics/wheel_joint.h"
#include "game/machines/machine_fixture.h"

namespace machines_test {
namespace {

using MachineDrive = MachineTest;

std::vector<float> MotorSpeeds(const MachineManager& m) {
    std::vector<float> out;
    for (auto* j : m.gameObject().GetComponents<engine::WheelJoint2D>()) out.push_back(j->useMotor ? j->motorSpeed : 0.0f);
    return out;
}

TEST_F(MachineDrive, WheelsDrivenTowardTheEnemyAndBrakedWithinRange) {
    struct Row {
        const char* name;
        std::vector<float> driving;  // motor speed of each wheel joint while it drives
        bool keepsRollingWhenTheEnemyGoes;
    };
    const Row rows[] = {
        {"mcBallista_L", {100, 100}, true},
        {"mcBallista_R", {-100, -100}, true},
        {"trebuchet_R", {-100, -100}, true},
        {"cannon_L", {100}, true},
        {"rocketCart_R", {-100}, true},
        {"tank_L", {100, 100, 100, 100}, false},
        {"battleRobot_R", {-100, -100}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        MachineManager& m = Machine(r.name, 0);
        Run(0.2f);
        const engine::Vec3 p = m.transform().position();
        const float away = m.isLeft ? 1.0f : -1.0f;
        engine::GameObject& e = Enemy({p.x + away * (m.farValue + 20), p.y}, m.isLeft ? "FighterR" : "FighterL");
        m.Enemy.reset(&e);
        m.StartDrive();
        m.StartDrive();  // never a second drive
        EXPECT_EQ(MotorSpeeds(m), r.driving);
        EXPECT_EQ(m.driving(), true);
        EXPECT_FLOAT_EQ(m.jointMotor.maxMotorTorque, 10000);

        // Within farValue (braking takes at most distance <= farValue): the motors stop.
        e.transform().SetPosition(engine::Vec3{m.transform().position().x + away * m.farValue, p.y, 0});
        Run(0.6f);
        EXPECT_EQ(MotorSpeeds(m), std::vector<float>(r.driving.size(), 0.0f));
        Run(0.5f);  // it waits out its check and one frame more
        EXPECT_FALSE(m.driving());

        // Far again, then the enemy goes while the machine drives.
        e.transform().SetPosition(engine::Vec3{m.transform().position().x + away * (m.farValue + 20), p.y, 0});
        m.StartDrive();
        world().Destroy(&e);
        Run(0.6f);
        EXPECT_FALSE(m.driving());
        EXPECT_EQ(MotorSpeeds(m), r.keepsRollingWhenTheEnemyGoes ? r.driving : std::vector<float>(r.driving.size(), 0.0f));
        world().Destroy(&m.gameObject());
        Run(kFrame);
    }
}

TEST_F(MachineDrive, ALeftCannonOutOfRangeRollsTowardTheEnemy) {
    MachineManager& m = Machine("cannon_L", -20);
    Run(0.3f);
    const float x0 = m.transform().position().x;
    Enemy({x0 + m.farValue + 30, m.transform().position().y});
    StartBattle();
    Run(4);
    EXPECT_GT(m.transform().position().x, x0 + 1);
}

TEST_F(MachineDrive, TheRobotBombReachesItsTargetPointAndTheDroneClosesInWithoutPassing) {
    MachineManager& robot = Machine("robot_L", 0, false);
    robot.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    robot.transform().SetPosition(engine::Vec3{0, 20, 0});
    engine::GameObject& e = Enemy({3, 20});
    robot.Enemy.reset(&e);
    for (int k = 0; k < 200; ++k) {
        Run(kFrame);
        robot.MoveRobot();
    }
    EXPECT_NEAR(robot.transform().position().x, 3, 1e-4);
    EXPECT_NEAR(robot.transform().position().y, 20, 1e-4);

    MachineManager& drone = Machine("drone_L", 0, false);
    drone.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    drone.transform().SetPosition(engine::Vec3{-10, 20, 0});
    drone.Enemy.reset(&e);
    float last = -10;
    for (int k = 0; k < 60; ++k) {
        Run(kFrame);
        drone.MoveDrone();
        const float x = drone.transform().position().x;
        EXPECT_GE(x, last);
        EXPECT_LT(x, 3);
        last = x;
    }
    EXPECT_GT(last, 0);
}

// A blow knocks the flying drone aside but does not keep it going: it steadies and closes on its
// enemy again, whichever side it is on and whichever way it was struck.
TEST_F(MachineDrive, AStruckDroneComesBackToItsEnemy) {
    struct Row {
        const char* name;
        const char* enemyTag;
        float ahead;        // where its enemy is
        engine::Vec2 blow;  // the velocity a blow leaves it, x counted away from the enemy
    };
    const Row rows[] = {
        {"drone_L", "FighterR", 1, {10, 0}}, {"drone_R", "FighterL", -1, {10, 0}},
        {"drone_L", "FighterR", 1, {0, 10}}, {"drone_R", "FighterL", -1, {0, 10}},
    };
    StartBattle();
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.name) + (r.blow.y > 0 ? " struck upward" : " struck back"));
        MachineManager& drone = Machine(r.name, 0, false);
        drone.transform().SetPosition(engine::Vec3{0, 20, 0});
        engine::GameObject& e = Enemy({10 * r.ahead, 20}, r.enemyTag);
        Run(1.2f);  // its moves have begun
        drone.GetComponent<engine::Rigidbody2D>()->SetVelocity({-r.blow.x * r.ahead, r.blow.y});
        Run(4);
        const engine::Vec3 aim = e.transform().GetChild(1)->position();
        EXPECT_LT((drone.transform().position() - aim).length(), 4);
        world().Destroy(&drone.gameObject());
        world().Destroy(&e);
        Run(0.1f);
    }
}

TEST_F(MachineDrive, NothingOfTheEnemyNearHoldsTheDroneStill) {
    MachineManager& drone = Machine("drone_L", 0, false);
    drone.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    drone.transform().SetPosition(engine::Vec3{0, 20, 0});
    engine::GameObject& e = Enemy({200, 20});  // beyond the 110 units the drone looks around
    drone.Enemy.reset(&e);
    Run(kFrame);
    drone.MoveDrone();
    EXPECT_FLOAT_EQ(drone.transform().position().x, 0);
}

}  // namespace
}  // namespace machines_test
