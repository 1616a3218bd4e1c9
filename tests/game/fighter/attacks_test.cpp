// Bare-hand swings, their recovery and the restart, and the two-gun aim.
#include "fighter_fixture.h"

namespace fighter_test {
namespace {

class AttackTest : public FighterTest {
protected:
    // A left fighter facing a right one within reach.
    CharacterController& Duel(float gap = 2.5f) {
        CharacterController& c = Place(0, true, 0);
        foe = &Place(0, false, gap);
        Run(0.2f);
        c.FindEnemyStart();
        return c;
    }
    CharacterController* foe = nullptr;
};

TEST_F(AttackTest, ABareHandSwingPunchesTowardTheEnemyThenRecoversAndRestarts) {
    CharacterController& c = Duel();
    ASSERT_TRUE(c.HaveR);
    c.isAttack = true;
    c.OnMeleeContact();
    EXPECT_FALSE(c.isAttack);
    const float up = CharacterController::Target(c.UpHandRight);
    const float low = CharacterController::Target(c.LowerHandRight);
    EXPECT_GE(up, 90);
    EXPECT_LT(up, 110);
    EXPECT_GE(low, 110);
    EXPECT_LT(low, 120);
    EXPECT_GE(CharacterController::Target(c.UpHandLeft), 30);
    EXPECT_LT(CharacterController::Target(c.UpHandLeft), 70);

    Run(1.05f);  // the recovery, 1 s after the swing
    EXPECT_FLOAT_EQ(CharacterController::Target(c.UpHandRight), 10);
    EXPECT_FLOAT_EQ(CharacterController::Target(c.LowerHandLeft), 10);
    EXPECT_FLOAT_EQ(c.UpLegRight->mass, 8);
    EXPECT_TRUE(c.anim->enabled());
    EXPECT_FALSE(c.isAttack);
    Run(1.0f);  // and the battle restart speed_Stabbing later re-arms the rays
    EXPECT_TRUE(c.IsInvoking()) << "the enemy check runs again";
}

TEST_F(AttackTest, ASwingTowardTheLeftPosesTheMirroredRanges) {
    CharacterController& c = Place(0, false, 0);
    Place(0, true, -2.5f);
    Run(0.2f);
    c.FindEnemyStart();
    ASSERT_TRUE(c.HaveL);
    c.MeleeSwing_L();
    const float up = CharacterController::Target(c.UpHandRight);
    EXPECT_GE(up, -110);
    EXPECT_LT(up, -90);
    const float lowLeft = CharacterController::Target(c.LowerHandLeft);
    EXPECT_GE(lowLeft, -120);
    EXPECT_LT(lowLeft, -110);
}

TEST_F(AttackTest, AShieldKeepsItsArmAndAMountNeverJumpsOrKicks) {
    CharacterController& c = Duel();
    c.isShield = true;
    c.isPetMounts = true;
    CharacterController::SetTarget(c.LowerHandLeft, 90);
    CharacterController::SetTarget(c.UpHandLeft, 5);
    for (int swing = 0; swing < 25; ++swing) {
        c.MeleeSwing_R();
        EXPECT_FLOAT_EQ(CharacterController::Target(c.LowerHandLeft), 90);
        EXPECT_FLOAT_EQ(CharacterController::Target(c.UpHandLeft), 5);
        EXPECT_FLOAT_EQ(c.UpLegRight->mass, 8) << "no kick";
        EXPECT_TRUE(c.anim->enabled());
        c.RecoverSwing_R();
        EXPECT_FLOAT_EQ(CharacterController::Target(c.LowerHandLeft), 90);
    }
}

TEST_F(AttackTest, AMissedSwingPosesNothingButStillRecovers) {
    CharacterController& c = Duel(30);  // far out of reach
    c.ResetAllBody();
    c.MeleeSwing_R();
    EXPECT_FLOAT_EQ(CharacterController::Target(c.UpHandRight), 0);
    Run(1.05f);
    EXPECT_FLOAT_EQ(CharacterController::Target(c.UpHandRight), 10);
}

TEST_F(AttackTest, SwingsSometimesKickWithALightLegFreeOfTheClip) {
    CharacterController& c = Duel();
    bool kicked = false;
    for (int swing = 0; swing < 40 && !kicked; ++swing) {
        c.MeleeSwing_R();
        if (!c.anim->enabled()) {
            kicked = true;
            EXPECT_FLOAT_EQ(c.UpLegRight->mass, 0.6f);
            EXPECT_FLOAT_EQ(c.LowerLegRight->mass, 0.6f);
            EXPECT_GE(CharacterController::Target(c.UpLegRight), 80);
            EXPECT_LT(CharacterController::Target(c.UpLegRight), 90);
        }
        c.RecoverSwing_R();
    }
    EXPECT_TRUE(kicked) << "one swing in five kicks";
}

TEST_F(AttackTest, TwoGunsAimBothArmsBySideAndEnemy) {
    struct Row {
        bool left, haveL, haveR;
        float rightArm, leftArm;
    } rows[] = {{true, true, false, -95, -85},
                {true, false, true, 95, 85},
                {false, false, true, 95, 85},
                {false, true, false, -90, -85}};
    for (const Row& r : rows) {
        CharacterController& c = Place(0, r.left, r.left ? -5.0f : 5.0f);
        Run(0.1f);
        c.isWeapon = true;
        c.isDouble = true;
        c.HaveL = r.haveL;
        c.HaveR = r.haveR;
        c.isAttack = true;
        c.AimWeapon();
        EXPECT_FLOAT_EQ(CharacterController::Target(c.UpHandRight), r.rightArm);
        EXPECT_FLOAT_EQ(CharacterController::Target(c.LowerHandRight), r.rightArm);
        EXPECT_FLOAT_EQ(CharacterController::Target(c.UpHandLeft), r.leftArm);
        EXPECT_FLOAT_EQ(CharacterController::Target(c.LowerHandLeft), r.leftArm);
        EXPECT_FALSE(c.isAttack);
        world().Destroy(&c.gameObject());
        Run(0.1f);
    }
}

TEST_F(AttackTest, ABattleStartLightensTheBareRightArm) {
    CharacterController& c = Duel();
    gm->Btn_Battle();
    EXPECT_FLOAT_EQ(c.UpHandRight->mass, 0.6f);
    EXPECT_FLOAT_EQ(c.LowerHandRight->mass, 0.6f);
    EXPECT_TRUE(c.isAttack);
}

}  // namespace
}  // namespace fighter_test
