// Death, removal and its report, the hit-sound gate, the reset and broken limbs.
#include "engine/physics/hinge_joint.h"
#include "fighter_fixture.h"

namespace fighter_test {
namespace {

// Checks how a fighter leaves the battle, by death or by removal of its object, and what delayed
// work survives a death, a restart or a lost limb. Tests place fighters, let frames run so they
// register, then kill, destroy or break one and read the effects from the board's counts, the
// manager's event lists and the scheduler. Timing matters throughout: a dead fighter can be read
// until its delayed removal, and a destroyed one needs frames before the counts change.
class DeathTest : public FighterTest {
protected:
    // Runs frames until the fighter is gone; returns the seconds it took (or -1).
    float SecondsUntilGone(const engine::Ref<CharacterController>& c, float limit = 10) {
        // The Ref turns false once the fighter is destroyed, which ends the loop. The time is
        // measured in whole frames, so it can overshoot slightly; -1 means the fighter was still
        // there at the limit.
        const double t0 = world().clock().time;
        while (c && world().clock().time - t0 < limit) world().Frame(kFrame);
        return c ? -1.0f : static_cast<float>(world().clock().time - t0);
    }
};

TEST_F(DeathTest, KillingTwiceRemovesTheFighterOnceAfterFourSecondsAndReportsOnce) {
    Place(0, false, 10);
    CharacterController& c = Place(1, false, 20);
    Place(0, true, -10);
    Run(0.2f);
    ASSERT_EQ(board->value_Right, 2);
    // Taken while the fighter is alive, because the plain reference c must not be used after the
    // removal.
    engine::Ref<CharacterController> ref(&c);
    c.Die();
    Run(1);
    c.Die();
    const float rest = SecondsUntilGone(ref);
    // The first death sets the time. With the four seconds of the test's name, rest is about 3; a
    // second Die that began a new delay would give 1 + 4 = 5.
    EXPECT_NEAR(1 + rest, CharacterController::kRemoveDelay, 2 * kFrame);
    // Leaves time for a second report, which would take the right count from 1 down to 0.
    Run(5);
    EXPECT_EQ(board->value_Right, 1);
    EXPECT_EQ(board->value_Left, 1);
}

TEST_F(DeathTest, ALeftRemovalLowersTheFighterCountToo) {
    struct Row {
        bool left;
        int numCharacterAfter, leftAfter, rightAfter;
    } rows[] = {{true, 1, 1, 2}, {false, 2, 2, 1}};
    for (const Row& r : rows) {
        // Order matters: removals lower the counts, so the old fighters go first, frames run, and
        // the counts are zeroed after that.
        for (auto* c : world().FindObjectsOfType<CharacterController>()) world().Destroy(&c->gameObject());
        Run(0.1f);
        board->value_Left = board->value_Right = 0;
        board->numCharacter = 0;
        Place(0, true, -10);
        Place(0, true, -15);
        Place(0, false, 10);
        Place(0, false, 15);
        Run(0.1f);
        // Four fighters stand on the field, yet the count is 2: it follows the left side, so
        // removing a right fighter leaves it at 2.
        ASSERT_EQ(board->numCharacter, 2);
        CharacterController* victim = nullptr;
        // Ends with the last match; either fighter of the side would do, since the checks look at
        // counts alone.
        for (auto* c : world().FindObjectsOfType<CharacterController>())
            if (c->isPlayer_Left == r.left) victim = c;
        world().Destroy(&victim->gameObject());
        Run(0.1f);
        EXPECT_EQ(board->numCharacter, r.numCharacterAfter) << r.left;
        EXPECT_EQ(board->value_Left, r.leftAfter) << r.left;
        EXPECT_EQ(board->value_Right, r.rightAfter) << r.left;
    }
}

TEST_F(DeathTest, ADeathBeforeTheBattleWithdrawsOnlyTheDeadFightersHandlers) {
    CharacterController& dead = Place(0, true, -10);
    CharacterController& mate = Place(2, true, -16);
    Place(0, false, 10);
    Run(0.2f);
    // Every fighter listens to both sides' events.
    ASSERT_EQ(gm->m_StartAction_L.size(), 3u);
    ASSERT_EQ(gm->m_FindGun_R.size(), 3u);
    dead.Die();
    // The handlers go within Die itself, not at the later removal: no frame has run since.
    EXPECT_EQ(gm->m_StartAction_L.size(), 2u);
    EXPECT_EQ(gm->m_FindStab_L.size(), 2u);
    EXPECT_EQ(gm->m_FindBomb_R.size(), 2u);

    gm->Btn_Battle();
    EXPECT_TRUE(mate.isAttack) << "the team mate still starts";
    EXPECT_TRUE(mate.IsInvoking());
    EXPECT_FALSE(dead.isAttack);
    EXPECT_FALSE(dead.IsInvoking());
}

TEST_F(DeathTest, ACorpseStopsSearchingTurningAndWalking) {
    CharacterController& c = Place(0, true, -6);
    Place(0, false, 6);
    Run(0.2f);
    gm->Btn_Battle();
    Run(1);
    // Shows that a search and a walk were really pending, otherwise the checks after the death
    // would prove nothing.
    ASSERT_TRUE(c.IsInvoking());
    ASSERT_GT(world().scheduler().RoutineCount(&c), 0u);
    c.Die();
    EXPECT_FALSE(c.IsInvoking());
    EXPECT_EQ(world().scheduler().RoutineCount(&c), 0u);
    EXPECT_FALSE(c.isAttack);
    // The new enemy, 2 units behind, is nearer than the old one. A living fighter that searched
    // again would turn to it and lose HaveR.
    const bool haveR = c.HaveR;
    // An enemy appears behind the corpse: nothing turns it any more.
    CharacterController& behind = Place(0, false, c.Chest->position().x - 2);
    Run(1.5f);
    EXPECT_EQ(c.HaveR, haveR);
    c.ThawAndResume();
    EXPECT_FALSE(c.IsInvoking()) << "a pending restart finds the fighter dead";
    (void)behind;
}

TEST_F(DeathTest, TheTorsoFoldsAndEveryHingeKeepsItsLimits) {
    CharacterController& c = Place(3, true, 0);
    Run(0.5f);
    // In life the fixed joints hold the torso stiff while the hinges wait disabled; death swaps
    // the two.
    for (const auto* seg : {&c.Chest, &c.Belly, &c.Hip}) {
        ASSERT_TRUE((*seg)->GetComponent<engine::FixedJoint2D>()->enabled());
        ASSERT_FALSE((*seg)->GetComponent<engine::HingeJoint2D>()->enabled());
    }
    c.Die();
    for (const auto* seg : {&c.Chest, &c.Belly, &c.Hip}) {
        EXPECT_FALSE((*seg)->GetComponent<engine::FixedJoint2D>()->enabled());
        EXPECT_TRUE((*seg)->GetComponent<engine::HingeJoint2D>()->enabled());
    }
    // Limits must stay on, or a limp limb could turn freely about its joint.
    for (const auto& p : c.AllParts()) EXPECT_TRUE(p->GetComponent<engine::HingeJoint2D>()->useLimits) << p->name();
    EXPECT_EQ(c.Hip->bodyType, engine::RigidbodyType2D::Dynamic);
    const float headBefore = HeadHeight(c);
    // Done by hand because the test kills the fighter as a whole, without going through a part's
    // own death.
    for (const auto& p : c.AllParts()) Part(p).SetEnabled(false);  // what the body part's death does
    Run(3);
    EXPECT_LT(HeadHeight(c), headBefore * 0.5f) << "the body collapses";
}

TEST_F(DeathTest, TheHitSoundGateReopensThreeSecondsLaterWhateverRestartsTheBattle) {
    for (bool restart : {false, true}) {
        CharacterController& c = Place(0, true, -6);
        Run(0.1f);
        c.isHit = true;
        c.HitSoundOn();
        Run(1);
        // The gate must still open 3 s after the hit. It is closed at 1 + 1.5 = 2.5 s and open at
        // 3.1 s; a restart that dropped the call would leave it closed, and one that began the
        // wait anew would open it at 4 s.
        if (restart) c.Battle_L();  // cancels every delayed call of the fighter
        Run(1.5f);
        EXPECT_TRUE(c.isHit) << restart;
        Run(0.6f);
        EXPECT_FALSE(c.isHit) << restart;
        world().Destroy(&c.gameObject());
        Run(0.1f);
    }
}

TEST_F(DeathTest, ADeadFightersHitGateNeverRuns) {
    CharacterController& c = Place(0, true, -6);
    Run(0.1f);
    c.isHit = true;
    c.HitSoundOn();
    c.Die();
    // Past the 3 s at which the gate would open, but short of the 4 s removal, so c can still be
    // read.
    Run(3.5f);
    EXPECT_TRUE(c.isHit);
}

TEST_F(DeathTest, ResetTurnsTowardTheSidesForwardDirectionAndWalks) {
    for (bool left : {true, false}) {
        CharacterController& c = Place(1, left, left ? -6.0f : 6.0f);
        Run(0.1f);
        // The argument true means facing left, so passing the fighter's own side turns its back to
        // the enemy's. The reset then has to flip isFaceR.
        c.FaceCharacter(left);  // facing backward
        c.ResetPlayer();
        EXPECT_EQ(c.isFaceR, left);
        EXPECT_FLOAT_EQ(c.body[3]->transform().localScale().x, left ? 10.0f : -10.0f);
        const std::string& clip = left ? c.clipWalkRight : c.clipWalkLeftR;
        EXPECT_TRUE(c.anim->IsPlaying(clip)) << left;
        EXPECT_FLOAT_EQ(c.anim->Speed(clip), c.speedAnim + 0.02f) << left;
        world().Destroy(&c.gameObject());
        Run(0.1f);
    }
}

TEST_F(DeathTest, ABrokenLimbComesLooseAndGoesTwoSecondsLater) {
    struct Row {
        // Pointers to members let one loop body run each break and look up the limb that belongs
        // to it.
        void (CharacterController::*op)();
        engine::Ref<engine::Rigidbody2D> CharacterController::*part;
        bool arm;
    } rows[] = {{&CharacterController::Break_LowLeg_L, &CharacterController::LowerLegLeft, false},
                {&CharacterController::Break_UpLeg_R, &CharacterController::UpLegRight, false},
                {&CharacterController::Break_UpHand_R, &CharacterController::UpHandRight, true},
                {&CharacterController::Break_LowHand_L, &CharacterController::LowerHandLeft, true}};
    for (const Row& r : rows) {
        CharacterController& c = Place(0, true, -6);
        Run(0.1f);
        // Without a running walk, the count of zero routines below would hold even if the break
        // stopped nothing.
        c.FaceCharacter(false);  // a walk nudge runs
        const engine::Ref<engine::Rigidbody2D>& part = c.*r.part;
        (c.*r.op)();
        EXPECT_FALSE(part->GetComponent<engine::HingeJoint2D>()->enabled());
        EXPECT_EQ(c.breakHand, r.arm);
        EXPECT_EQ(world().scheduler().RoutineCount(&c), 0u) << "the walk stops";
        // The limb is still active at 1.8 s and inactive at 2.2 s, which brackets the two seconds.
        // It is switched off rather than destroyed, so it can still be asked for its state.
        Run(1.8f);
        EXPECT_TRUE(part->gameObject().activeSelf());
        Run(0.4f);
        EXPECT_FALSE(part->gameObject().activeSelf());
        world().Destroy(&c.gameObject());
        Run(0.1f);
    }
}

}  // namespace
}  // namespace fighter_test
