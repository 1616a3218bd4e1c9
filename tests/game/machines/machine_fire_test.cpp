// The fire routines: how many shots each kind makes over time with its enemy in range, the
// range edge (an enemy exactly at farValue is out of range and the machine drives instead), the
// rocketCart's and the battleRobot's pauses, and the ballista that finds no part to aim at.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/machines/machine_fixture.h"

namespace machines_test {
namespace {

// Holds the machine still so distances stay exact.
void Pin(MachineManager& m) {
    if (auto* rb = m.GetComponent<engine::Rigidbody2D>()) rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

class MachineFire : public MachineTest {
protected:
    // A left machine settled and held still, its shots counted, with its enemy `ahead` units
    // in front at its own height.
    MachineManager& Ready(const char* name, float ahead, engine::GameObject** enemy = nullptr) {
        MachineManager& m = Machine(name, 0);
        CountShots(m);
        Run(0.2f);
        Pin(m);
        at = m.transform().position();
        engine::GameObject& e = Enemy({at.x + ahead, at.y});
        m.Enemy.reset(&e);
        if (enemy) *enemy = &e;
        return m;
    }
    engine::Vec3 at{};
};

TEST_F(MachineFire, ShotsOverTimeWithTheEnemyInRange) {
    struct Row {
        const char* name;
        float run;  // seconds after the battle start
        int shots;
        float time = 1;
    };
    // With time = 1: ballista, cannon and tank fire at 1, 2, 3 s; the trebuchet (time 1.2, so a
    // reload never cuts the next throw) throws at 0.5, 1.7, 2.9 s and releases a little later; the rocketCart's volleys of four leave at 1, 2, 3 s,
    // 0.2 s apart; the battleRobot's burst of nine starts at 1 s, 0.1 s apart, then it pauses.
    const Row rows[] = {{"mcBallista_L", 3.3f, 3}, {"cannon_L", 3.3f, 3},  {"tank_L", 3.3f, 3},
                        {"trebuchet_L", 3.3f, 3, 1.2f}, {"rocketCart_L", 3.3f, 10}, {"battleRobot_L", 2.5f, 9}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        MachineManager& m = Machine(r.name, 0);
        CountShots(m);
        m.time = r.time;
        Run(0.2f);
        Pin(m);
        engine::GameObject& e = Enemy({m.transform().position().x + 10, AimY(m)});
        StartBattle();
        const int before = TestShot::made;
        Run(r.run);
        EXPECT_EQ(TestShot::made - before, r.shots);
        EXPECT_FALSE(m.driving());
        world().Destroy(&m.gameObject());
        world().Destroy(&e);
        gm->isBattle = false;
        Run(kFrame);
    }
}

TEST_F(MachineFire, AnEnemyAtFarValueIsOutOfRangeAndTheMachineDrives) {
    struct Row {
        const char* name;
        void (MachineManager::*fire)();
        bool tower;
        int shotsJustInside;
        bool drivesAtEdge;
    };
    const Row rows[] = {
        {"mcBallista_L", &MachineManager::FireBallista, false, 1, true},
        {"mcBallista_L", &MachineManager::FireBallista, true, 1, false},  // a tower ballista stays put
        {"trebuchet_L", &MachineManager::FireTrebuchet, true, 0, true},  // the throw releases later; the tower flag is not its
        {"cannon_L", &MachineManager::FireCannon, false, 1, true},
        {"rocketCart_L", &MachineManager::FireRocketCart, false, 1, true},
        {"tank_L", &MachineManager::FireTank, false, 1, true},
        {"battleRobot_L", &MachineManager::FireBattleRobot, false, 1, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        MachineManager& m = Machine(r.name, 0);
        CountShots(m);
        m.isTower = r.tower;
        Run(0.2f);
        Pin(m);
        const engine::Vec3 p = m.transform().position();
        engine::GameObject& e = Enemy({p.x + m.farValue, p.y});
        m.Enemy.reset(&e);

        int before = TestShot::made;
        (m.*r.fire)();
        EXPECT_EQ(TestShot::made - before, 0);
        EXPECT_EQ(m.driving(), r.drivesAtEdge);
        m.StopAllCoroutines();

        e.transform().SetPosition(engine::Vec3{p.x + m.farValue - 0.01f, p.y, 0});
        before = TestShot::made;
        (m.*r.fire)();
        EXPECT_EQ(TestShot::made - before, r.shotsJustInside);
        world().Destroy(&m.gameObject());
        world().Destroy(&e);
        Run(kFrame);
    }
}

TEST_F(MachineFire, TheRocketCartPausesAfterSixVolleysAndLeavingTheRangeRestartsTheCount) {
    engine::GameObject* e = nullptr;
    MachineManager& m = Ready("rocketCart_L", 10, &e);
    const engine::Vec3 p = at;
    for (int k = 1; k <= 3; ++k) m.FireRocketCart();
    EXPECT_EQ(m.numberRocketCart, 3);
    e->transform().SetPosition(engine::Vec3{p.x + m.farValue + 5, p.y, 0});
    m.FireRocketCart();
    EXPECT_EQ(m.numberRocketCart, 0);
    m.StopAllCoroutines();
    e->transform().SetPosition(engine::Vec3{p.x + 10, p.y, 0});
    for (int k = 1; k <= 6; ++k) m.FireRocketCart();
    EXPECT_EQ(m.numberRocketCart, 6);
    const int before = TestShot::made;
    m.FireRocketCart();  // the seventh call is the pause: no volley
    EXPECT_EQ(m.numberRocketCart, 0);
    EXPECT_EQ(TestShot::made, before);
}

TEST_F(MachineFire, ABallistaWithNoEnemyPartNearKeepsItsBoltLoaded) {
    engine::GameObject* e = nullptr;
    MachineManager& m = Ready("mcBallista_L", 10, &e);
    m.blastRadius = 5;  // the enemy's body lies beyond the circle
    const int before = TestShot::made;
    m.FireBallista();
    EXPECT_EQ(TestShot::made, before);
    EXPECT_TRUE(m.arrow->activeSelf());
    m.blastRadius = 40;
    m.FireBallista();
    EXPECT_EQ(TestShot::made, before + 1);
    EXPECT_FALSE(m.arrow->activeSelf());
    EXPECT_EQ(m.target.get(), e);
    Run(1.1f);
    EXPECT_TRUE(m.arrow->activeSelf());  // reloaded
}

TEST_F(MachineFire, AStaleEnemyListIsSearchedAgainEveryCall) {
    engine::GameObject* first = nullptr;
    MachineManager& m = Ready("cannon_L", 5, &first);
    const engine::Vec3 p = at;
    engine::GameObject& near = *first;
    engine::GameObject& far = Enemy({p.x + 20, p.y});
    m.Enemy.reset(&far);
    m.FireCannon();
    EXPECT_EQ(m.enemies.list.size(), 2u);
    // The nearest changes side (a magic change retags it) and another is removed.
    near.SetTag("FighterL");
    world().Destroy(&far);
    Run(kFrame);
    const int before = TestShot::made;
    m.FireCannon();  // Enemy is gone: nothing at all happens
    EXPECT_EQ(TestShot::made, before);
    engine::GameObject& other = Enemy({p.x + 8, p.y});
    m.Enemy.reset(&other);
    m.FireCannon();
    EXPECT_EQ(m.enemies.list.size(), 1u);
    EXPECT_EQ(TestShot::made, before + 1);
}

TEST_F(MachineFire, AWreckReleasesNoLateShot) {
    MachineManager& m = Ready("trebuchet_L", 10);
    m.FireTrebuchet();  // the throw releases 0.28 s later
    m.TakeDamage(100000);
    const int before = TestShot::made;
    Run(1);
    m.ActionAnim();
    EXPECT_EQ(TestShot::made, before);
}

}  // namespace
}  // namespace machines_test
