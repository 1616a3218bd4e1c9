// Bare-hand swings and kicks, their recovery and the restart, the aim of each kind of ranged
// item, and the throw's follow-through.
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "fighter_fixture.h"
#include "game/bodyparts/part_tags.h"
#include "game/weapons/firearms/gun2d.h"

namespace fighter_test {
namespace {

// Drives a fighter's swings, kicks and aimed shots by direct calls and checks what they leave
// behind: arm and leg targets, leg masses, tags, clip and flags. A test sets up a pair of
// fighters, starts one attack, then ends it with RecoverSwing_R or by letting enough time run.
// HaveL and HaveR choose the direction, so they are searched for or set by hand before the attack.
// Tests that loop over cases clear the field between them, with a new world or by destroying the
// fighter, so no pose or delayed call carries over.
class AttackTest : public FighterTest {
protected:
    // A left fighter facing a right one within reach.
    CharacterController& Duel(float gap = 2.5f) {
        // Frames have to run between the placing and the search, because a fighter completes its
        // set-up in its first frame. The search then sets HaveR, which the swings to the right
        // depend on.
        CharacterController& c = Place(0, true, 0);
        foe = &Place(0, false, gap);
        Run(0.2f);
        c.FindEnemyStart();
        return c;
    }
    // Swings toward the right until one kicks (one in five do); false after 60 swings.
    static bool SwingUntilKick(CharacterController& c) {
        // Kicks are random, so the bound keeps the loop finite. At one in five, 60 swings without
        // a kick have a chance of 0.8^60, about 1.5 in a million. No frame runs between the
        // swings.
        for (int swing = 0; swing < 60; ++swing) {
            c.MeleeSwing_R();
            // A kick returns before the recovery, so the caller gets the fighter in mid-kick, with
            // the foot's changed tags still on, and has to end the swing itself.
            if (c.kicking()) return true;
            c.RecoverSwing_R();
        }
        return false;
    }
    static const std::string& FootTag(const CharacterController& c) { return c.LowerLegRight->gameObject().tag(); }
    static float TotalHealth(const CharacterController& c) {
        float sum = 0;
        // A part for which PartOf gives null adds nothing to the sum.
        for (const auto& p : c.AllParts())
            if (BodyPart* b = CharacterController::PartOf(p)) sum += b->health;
        return sum;
    }
    // Null until Duel sets it; after a new world Duel has to run again before this is used.
    CharacterController* foe = nullptr;
};

TEST_F(AttackTest, ABareHandSwingPunchesTowardTheEnemyThenRecoversAndRestarts) {
    CharacterController& c = Duel();
    ASSERT_TRUE(c.HaveR);
    // The flag lets one contact swing; the contact uses it up, which is why it must read false
    // right after.
    c.isAttack = true;
    c.OnMeleeContact();
    EXPECT_FALSE(c.isAttack);
    const float up = CharacterController::Target(c.UpHandRight);
    const float low = CharacterController::Target(c.LowerHandRight);
    // The targets are drawn from ranges, so the checks are half-open intervals: the upper arm in
    // [90, 110), the lower arm in [110, 120).
    EXPECT_GE(up, 90);
    EXPECT_LT(up, 110);
    EXPECT_GE(low, 110);
    EXPECT_LT(low, 120);
    EXPECT_GE(CharacterController::Target(c.UpHandLeft), 30);
    EXPECT_LT(CharacterController::Target(c.UpHandLeft), 70);

    Run(1.05f);  // the recovery, 1 s after the swing
    EXPECT_FLOAT_EQ(CharacterController::Target(c.UpHandRight), 10);
    EXPECT_FLOAT_EQ(CharacterController::Target(c.LowerHandLeft), 10);
    // A swing that happened to be a kick would have lowered this mass to 0.6 and stopped the clip,
    // so these two checks hold for a punch and a kick alike.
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
    // The closed end is again the lower one: -110 is allowed and -90 is not, so the range is not
    // an exact negation of [90, 110).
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
    // Both values lie outside what an unshielded swing and recovery write: a swing puts the upper
    // left arm in [30, 70) and a recovery puts the lower one at 10. Finding 90 and 5 again shows
    // the arm was left alone.
    CharacterController::SetTarget(c.LowerHandLeft, 90);
    CharacterController::SetTarget(c.UpHandLeft, 5);
    // One swing proves little about a random kick. If a mount could still kick, 25 swings would
    // miss it with a chance of 0.8^25, about 0.4 percent.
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
    // Clears the targets first, so the 0 read after the swing means that the miss wrote no pose.
    // The 10 read later comes from the recovery, which is therefore scheduled without a hit.
    c.ResetAllBody();
    c.MeleeSwing_R();
    EXPECT_FLOAT_EQ(CharacterController::Target(c.UpHandRight), 0);
    Run(1.05f);
    EXPECT_FLOAT_EQ(CharacterController::Target(c.UpHandRight), 10);
}

TEST_F(AttackTest, SwingsSometimesKickWithALightLegFreeOfTheClip) {
    CharacterController& c = Duel();
    bool kicked = false;
    // At one kick in five, 40 swings all fail to kick about once in 7,500 runs.
    for (int swing = 0; swing < 40 && !kicked; ++swing) {
        c.MeleeSwing_R();
        // The disabled clip is the sign of a kick here; the masses and the leg target are then
        // read before the recovery undoes them.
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

TEST_F(AttackTest, TheKickingFootCarriesTheKickBlowOnlyUntilTheSwingEnds) {
    // Whatever ends the swing puts the foot's own tags back.
    struct End {
        const char* what;
        // A plain function pointer is enough, as the lambdas capture nothing.
        void (*end)(CharacterController&);
    } ends[] = {
        {"the recovery", [](CharacterController& c) { c.RecoverSwing_R(); }},
        {"a battle restart", [](CharacterController& c) { c.Battle_L(); }},
        {"a freeze", [](CharacterController& c) { c.ICE_Attack(); }},
        {"death", [](CharacterController& c) { c.Die(); }},
    };
    for (const End& e : ends) {
        SCOPED_TRACE(e.what);
        // The fixture's SetUp has run once for the whole test, so each new world needs it called
        // again. A dead or frozen fighter could not serve the next case.
        NewWorld();
        SetUp();
        CharacterController& c = Duel();
        // These are copies on purpose: FootTag returns a reference, and the kick changes the tag
        // before the comparison.
        const std::string footTag = FootTag(c), soleTag = c.LegRight->tag();
        EXPECT_NE(footTag, game::PartTags::For(false).kick) << "a foot at rest hurts nobody";
        ASSERT_TRUE(SwingUntilKick(c));
        EXPECT_EQ(FootTag(c), game::PartTags::For(false).kick) << "a left fighter's kick hurts the right side";
        EXPECT_EQ(c.LegRight->tag(), game::PartTags::For(false).kick) << "the sole kicks too";
        // Compares the left foot with the right foot's resting tag, so it relies on both feet
        // having the same tag at rest.
        EXPECT_EQ(c.LowerLegLeft->gameObject().tag(), footTag) << "only the kicking leg";
        e.end(c);
        EXPECT_FALSE(c.kicking());
        EXPECT_EQ(FootTag(c), footTag);
        EXPECT_EQ(c.LegRight->tag(), soleTag);
    }
}

TEST_F(AttackTest, AKickLandsFiftyAndFeetStandingTogetherHurtNobody) {
    CharacterController& c = Duel(2.2f);
    // No fists: whatever the foe loses comes from the feet.
    for (const auto* arm : {&c.LowerHandLeft, &c.LowerHandRight}) (*arm)->gameObject().SetTag("Untagged");
    const float whole = TotalHealth(*foe);
    // Two seconds of contact without an attack must cost nothing; the reading after it is the
    // baseline for the kicks.
    Run(2.0f);
    const float rested = TotalHealth(*foe);
    EXPECT_FLOAT_EQ(rested, whole) << "standing toe to toe costs nothing";
    int kicks = 0;
    while (TotalHealth(*foe) == rested && kicks < 30) {
        ASSERT_TRUE(SwingUntilKick(c));
        ++kicks;
        // The kick gets a second to land. The recovery, the reset and half a second more then let
        // the body settle before the next try.
        Run(1.0f);
        c.RecoverSwing_R();
        c.ResetAllBody();
        Run(0.5f);
    }
    const float lost = rested - TotalHealth(*foe);
    ASSERT_GT(lost, 0) << "no kick of " << kicks << " landed";
    // One kick may strike several parts, so the loss can be any multiple of 50: 100 leaves a
    // remainder of 0 and passes, 120 leaves 20 and fails.
    EXPECT_FLOAT_EQ(std::fmod(lost, 50.0f), 0) << "every blow of a kick costs 50, lost " << lost;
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
        // No enemy is placed and no gun is held; the flags below are set by hand, so this checks
        // the choice of pose alone.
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
        // The frames after Destroy let the removal take effect before the next row places its
        // fighter.
        world().Destroy(&c.gameObject());
        Run(0.1f);
    }
}

TEST_F(AttackTest, ARangedItemAimsTheRightArmByKindSideAndEnemyAndStartsItsGun) {
    struct Row {
        const char* item;
        bool left, haveL, tower;
        float rightArm;
        // NAN never equals itself, so the loop has to test for it with isnan.
        float upLeft, lowLeft;  // NAN: not checked
    } rows[] = {
        {"Pistol_L", true, false, false, 90, NAN, NAN},
        {"Pistol_L", true, true, false, -90, NAN, NAN},
        {"Pistol_R", false, true, false, -90, NAN, NAN},
        {"Pistol_R", false, false, false, 90, NAN, NAN},
        {"Javelin_L", true, false, false, 120, NAN, NAN},
        {"Javelin_L", true, true, false, -120, NAN, NAN},
        {"Bow_L", true, false, false, 90, NAN, NAN},
        {"Bow_L", true, true, false, -90, NAN, NAN},
        {"Bow_L", true, false, true, 60, -10, 30},  // a tower gunner: the tower pose, bow arm at 60
        {"Bow_R", false, false, false, 90, NAN, NAN},
        {"Bow_R", false, true, false, -90, NAN, NAN},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.item) + (r.haveL ? ", enemy on the left" : ", enemy on the right") +
                     (r.tower ? ", tower" : ""));
        NewWorld();
        SetUp();
        CharacterController& c = Place(0, r.left, 0);
        Run(0.1f);
        // Created 30 units up, clear of the fighter, so the item comes to hand through the
        // explicit pick-up.
        engine::GameObject& item = world().Instantiate(r.item, engine::Vec3{0, 30, 0});
        ASSERT_TRUE(c.Pick_Ranged(&item));
        Run(0.2f);
        // The case is written after the frames have run and just before the aim, so nothing in
        // between can change it.
        c.isTower = r.tower;
        c.HaveL = r.haveL;
        c.HaveR = !r.haveL;
        c.isAttack = true;
        c.AimWeapon();
        EXPECT_FLOAT_EQ(CharacterController::Target(c.UpHandRight), r.rightArm);
        EXPECT_FLOAT_EQ(CharacterController::Target(c.LowerHandRight), r.rightArm);
        if (!std::isnan(r.upLeft)) {
            EXPECT_FLOAT_EQ(CharacterController::Target(c.UpHandLeft), r.upLeft);
            EXPECT_FLOAT_EQ(CharacterController::Target(c.LowerHandLeft), r.lowLeft);
        }
        EXPECT_FALSE(c.isAttack);
        EXPECT_TRUE(item.GetComponent<game::Gun2D>()->IsInvoking()) << "the aim starts the gun";
    }
}

TEST_F(AttackTest, ASecondAfterAThrowTheFighterPunchesAGunnerKeepsItsGun) {
    for (const char* held : {"Javelin_L", "Pistol_L"}) {
        SCOPED_TRACE(held);
        NewWorld();
        SetUp();
        CharacterController& c = Duel();
        engine::GameObject& item = world().Instantiate(held, engine::Vec3{0, 30, 0});
        ASSERT_TRUE(c.Pick_Ranged(&item));
        Run(0.2f);
        // Searches again after the pick-up, so the aim works from a fresh HaveR.
        c.FindEnemyStart();
        ASSERT_TRUE(c.HaveR);
        c.isAttack = true;
        c.AimWeapon();
        Run(0.9f);
        EXPECT_TRUE(c.isWeapon) << "not yet";
        // 0.9 + 0.15 = 1.05 s since the aim, just past the one-second mark that the check before
        // it had not reached.
        Run(0.15f);
        // Converted to a string because == on two char pointers would compare addresses, not text.
        const bool thrown = std::string(held) == "Javelin_L";
        EXPECT_EQ(c.isWeapon, !thrown) << "one second after the aim, a thrown item's use is over";
        EXPECT_TRUE(c.ranged) << "the item stays in hand";
        if (!thrown) {
            EXPECT_TRUE(item.GetComponent<game::Gun2D>()->IsInvoking()) << "the gun fires on";
            continue;
        }
        // Bare hands from now on: the next contact swings a punch.
        Run(2.5f);
        c.isAttack = true;
        c.OnMeleeContact();
        EXPECT_FALSE(c.isAttack);
        // The same [90, 110) range as a bare-hand punch, although the javelin is still in hand.
        const float up = CharacterController::Target(c.UpHandRight);
        EXPECT_GE(up, 90);
        EXPECT_LT(up, 110);
    }
}

TEST_F(AttackTest, ABattleStartLightensTheBareRightArm) {
    CharacterController& c = Duel();
    // No frame runs after this call, so the lighter arm and the raised attack flag must come from
    // the start itself.
    gm->Btn_Battle();
    EXPECT_FLOAT_EQ(c.UpHandRight->mass, 0.6f);
    EXPECT_FLOAT_EQ(c.LowerHandRight->mass, 0.6f);
    EXPECT_TRUE(c.isAttack);
}

}  // namespace
}  // namespace fighter_test
