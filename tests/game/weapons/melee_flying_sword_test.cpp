// The flying sword: its search, the wind-up, dash and return cycle, its rest while nothing
// carries its tag, and the sound ends of a dash whose aim has gone and of an owner's death.
#include <gtest/gtest.h>

#include "game/weapons/melee/sword_attack.h"
#include "game/weapons/melee_fixture.h"

namespace melee_test {
namespace {

using game::SwordAttack;

class FlyingSwordTest : public MeleeTest {
protected:
    // A left fighter with its flying sword, and a right enemy.
    SwordAttack& Armed(float enemyX = 10) {
        owner = &Fighter(true, 0, -10);
        if (enemyX != 0) enemy = &Fighter(false, 0, enemyX);
        engine::GameObject& holder = world().Instantiate("FlyingSword_L", owner->transform().position(), {},
                                                         &owner->transform());
        return *holder.transform().Find("Sword")->gameObject().GetComponent<SwordAttack>();
    }
    CharacterController* owner = nullptr;
    CharacterController* enemy = nullptr;
};

TEST_F(FlyingSwordTest, OnceTheBattleStartsItWindsUpDashesAtTheNearestEnemyAndReturns) {
    SwordAttack& s = Armed();
    Run(1.0f);
    EXPECT_FALSE(s.isMove || s.isDashing || s.isReturning);  // waiting for the battle
    gm->Btn_Battle();
    ASSERT_TRUE(RunUntil([&] { return s.isDashing; }, 5));
    // The dash flies at the enemy's second child.
    const float aimX = enemy->Chest->transform().position().x;
    const float startGap = std::fabs(s.transform().position().x - aimX);
    ASSERT_TRUE(RunUntil([&] { return s.isReturning; }, 5));
    EXPECT_LT(std::fabs(s.transform().position().x - enemy->Chest->transform().position().x), startGap);
    ASSERT_TRUE(RunUntil([&] { return !s.isReturning && s.isMove; }, 5));
    EXPECT_NEAR(s.transform().position().x, s.restPoint->transform().position().x, 1e-3);
}

TEST_F(FlyingSwordTest, TheWindUpEndsAcrossTheTurnAtZeroDegrees) {
    SwordAttack& s = Armed();
    s.pos->transform().SetLocalEulerAngles({0, 0, 0});
    s.transform().SetLocalEulerAngles({0, 0, 350});
    Run(0.2f);
    s.FindClosestEnemy();
    ASSERT_TRUE(s.isMove);
    EXPECT_TRUE(RunUntil([&] { return s.isDashing; }, 5));
}

TEST_F(FlyingSwordTest, AnAimThatHasGoneSendsTheSwordBack) {
    SwordAttack& s = Armed();
    Run(0.2f);  // the enemy lets the sword leave its rest
    // In the middle of a dash whose wind-up has ended (no search refreshes the list), the aim goes.
    engine::GameObject& aim = world().CreateObject("aim");
    world().CreateObject("first", &aim.transform());
    world().CreateObject("second", &aim.transform()).transform().SetPosition(engine::Vec3{40, 5, 0});
    s.enemyList = {&aim};
    s.closestStabIndex = 0;
    s.isMove = false;
    s.isDashing = true;
    Run(kFrame);
    ASSERT_TRUE(s.isDashing);
    world().Destroy(&aim);
    Run(2 * kFrame);
    EXPECT_TRUE(s.isReturning);
    EXPECT_FALSE(s.isDashing);
}

TEST_F(FlyingSwordTest, ItIsRemovedTheFrameAfterItsOwnerDies) {
    SwordAttack& s = Armed();
    engine::Ref<engine::GameObject> sword = &s.gameObject();
    gm->Btn_Battle();
    ASSERT_TRUE(RunUntil([&] { return s.isDashing; }, 5));
    owner->Die();
    Run(2 * kFrame);
    EXPECT_FALSE(sword);
}

TEST_F(FlyingSwordTest, WithoutItsTagInTheSceneItRestsAtItsRestPoint) {
    SwordAttack& s = Armed(0);
    s.str = "NoSuchTag";
    s.Battle();
    s.transform().SetPosition(engine::Vec3{0, 20, 0});
    Run(3);
    EXPECT_NEAR(s.transform().position().x, s.restPoint->transform().position().x, 1e-3);
    EXPECT_NEAR(s.transform().position().y, s.restPoint->transform().position().y, 1e-3);
    EXPECT_TRUE(s.isClear);
    EXPECT_TRUE(s.enemyList.empty());
}

TEST_F(FlyingSwordTest, TheSearchTakesTheNearestSecondChildAndSkipsObjectsWithoutOne) {
    SwordAttack& s = Armed(0);
    const engine::Vec3 here = s.transform().position();
    auto enemyAt = [&](float dx, int children) {
        engine::GameObject& o = world().CreateObject("enemy");
        o.SetTag("FighterR");
        for (int k = 0; k < children; ++k) {
            engine::GameObject& c = world().CreateObject("part", &o.transform());
            c.transform().SetPosition(here + engine::Vec3{dx, 0, 0});
        }
        return &o;
    };
    enemyAt(1, 1);                       // no second child: skipped
    engine::GameObject* a = enemyAt(4, 2);
    enemyAt(-4, 2);                      // as near: the first listed wins
    enemyAt(9, 3);
    s.FindClosestEnemy();
    EXPECT_TRUE(s.isMove);
    ASSERT_NE(s.AimObject(), nullptr);
    EXPECT_EQ(&s.AimObject()->transform().parent()->gameObject(), a);
}

TEST_F(FlyingSwordTest, AWindUpThatFindsNobodyWaitsAndResumesWhenAnEnemyComes) {
    SwordAttack& s = Armed(0);
    engine::GameObject& marker = world().CreateObject("marker");
    marker.SetTag("FighterR");  // lets the sword leave its rest, but is no target
    s.isMove = true;
    ASSERT_TRUE(RunUntil([&] { return !s.isMove; }, 5));
    Run(0.5f);
    EXPECT_FALSE(s.isDashing || s.isReturning);
    EXPECT_NEAR(s.transform().position().x, s.pos->transform().position().x, 1e-3);
    enemy = &Fighter(false, 0, 10);
    EXPECT_TRUE(RunUntil([&] { return s.isDashing; }, 2));
}

}  // namespace
}  // namespace melee_test
