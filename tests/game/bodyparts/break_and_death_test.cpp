// Breaking limbs, the fighter's death through its parts, and effects shown once per part.
#include <gtest/gtest.h>

#include <set>

#include "body_fixture.h"
#include "engine/physics/hinge_joint.h"
#include "game/core/audio_manager.h"

namespace bodyparts_test {
namespace {

// isLeftLimb has to match the side of body, because Break_Body ignores a call with the other
// side's flag.
struct BreakCase {
    BodyPartType body;
    bool isLeftLimb;
    std::set<BodyPartType> limp;  // parts whose balance stops
    bool arm;                     // an arm break marks the fighter's broken hand
};

using T = BodyPartType;
// An upper limb takes the lower one on its side with it, hence two limp parts in those rows and
// one in the others. Only the arm rows expect breakHand.
const BreakCase kBreaks[] = {
    {T::UpHandLeft, true, {T::UpHandLeft, T::LowerHandLeft}, true},
    {T::UpHandRight, false, {T::UpHandRight, T::LowerHandRight}, true},
    {T::LowerHandLeft, true, {T::LowerHandLeft}, true},
    {T::LowerHandRight, false, {T::LowerHandRight}, true},
    {T::UpLegLeft, true, {T::UpLegLeft, T::LowerLegLeft}, false},
    {T::UpLegRight, false, {T::UpLegRight, T::LowerLegRight}, false},
    {T::LowerLegLeft, true, {T::LowerLegLeft}, false},
    {T::LowerLegRight, false, {T::LowerLegRight}, false},
};

class BreakBody : public BodyTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(BreakBody, LimbGoesLimpFallsAwayAndIsSwitchedOff) {
    const BreakCase& c = GetParam();
    TestFighter f = Build(Skin::Ragdoll);
    BodyPart& limb = f.part(c.body);
    limb.Break_Body(c.isLeftLimb);

    // Checks all twelve parts, so a break that also switched off a part outside the limp set would
    // fail here.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(f.parts[i]->enabled(), !c.limp.count(static_cast<BodyPartType>(i))) << "part " << i;
    EXPECT_EQ(limb.smallEffectShown, 2) << "bleeding effect at the break";
    EXPECT_FALSE(limb.GetComponent<engine::HingeJoint2D>()->enabled()) << "the limb leaves its joint";
    EXPECT_EQ(f.fighter->breakHand, c.arm);
    EXPECT_FALSE(f.fighter->isDie);

    // The two runs close in on the 2 s limit from both sides: 110 frames are 1.83 s, 125 are 2.08
    // s.
    Frames(110);  // 1.83 s
    EXPECT_TRUE(limb.gameObject().activeSelf());
    Frames(15);
    EXPECT_FALSE(limb.gameObject().activeSelf()) << "switched off 2 s after the break";
}

TEST_P(BreakBody, WrongSideFlagDoesNothing) {
    const BreakCase& c = GetParam();
    TestFighter f = Build(Skin::Ragdoll);
    f.part(c.body).Break_Body(!c.isLeftLimb);
    for (BodyPart* p : f.parts) EXPECT_TRUE(p->enabled());
    EXPECT_EQ(f.part(c.body).smallEffectShown, 0);
    EXPECT_FALSE(f.fighter->breakHand);
}

INSTANTIATE_TEST_SUITE_P(EightLimbs, BreakBody, ::testing::ValuesIn(kBreaks));

class Death : public BodyTest {};

TEST_F(Death, HeadAndTorsoNeverBreak) {
    TestFighter f = Build(Skin::Android);
    for (T t : {T::Head, T::Chest, T::Belly, T::Hip}) {
        f.part(t).Break_Body(true);
        f.part(t).Break_Body(false);
    }
    for (BodyPart* p : f.parts) EXPECT_TRUE(p->enabled());
}

TEST_F(Death, DeadMakesEveryPartLimpAndRemovesTheFighterFourSecondsLater) {
    TestFighter f = Build(Skin::Ragdoll);
    // The Ref turns false once the object is destroyed, which is how the end of the test sees the
    // removal. The plain pointer in f.root could not tell.
    engine::Ref<engine::GameObject> root(f.root);
    f.part(T::Belly).Dead();
    EXPECT_TRUE(f.fighter->isDie);
    for (BodyPart* p : f.parts) EXPECT_FALSE(p->enabled());
    EXPECT_EQ(f.part(T::Belly).smallEffectShown, 2);
    f.part(T::Head).Dead();  // later deaths change nothing more
    // 235 frames are 3.92 s and 245 are 4.08 s, either side of the four seconds.
    Frames(235);
    EXPECT_TRUE(root);
    Frames(10);
    EXPECT_FALSE(root);
}

TEST_F(Death, BambooDiesWithoutBleedingEffect) {
    TestFighter f = Build(Skin::Bamboo);
    f.part(T::Head).Dead();
    EXPECT_TRUE(f.fighter->isDie);
    EXPECT_EQ(f.part(T::Head).smallEffectShown, 0);
}

TEST_F(Death, EffectsShowOncePerPartAndSmallAndBigAreSeparate) {
    TestFighter f = Build(Skin::Bamboo);
    BodyPart& p = f.part(T::UpLegLeft);
    // Four spawns add two objects. The splinters use up the small effect's flag, so the bleeding
    // effect is refused; the first big splinters appear and the second are refused.
    size_t before = world.objectCount();
    p.Spawn_SmallSplinters(p.effect_S_L, p.transform());
    p.Spawn_Effect(p.Effect_Bleed, p.transform());  // shares the small effect's flag
    p.Spawn_BigSplinters(p.effect_S_R, p.transform());
    p.Spawn_BigSplinters(p.effect_S_R, p.transform());
    EXPECT_EQ(world.objectCount(), before + 2);
    // 65 frames are 1.08 s.
    Frames(65);  // the short effects are gone after 1 s
    EXPECT_EQ(world.objectCount(), before);
}

TEST_F(Death, UnsetEffectTemplatesAreSkipped) {
    TestFighter f = Build(Skin::Ragdoll);
    BodyPart& p = f.part(T::Head);
    p.Effect_Bleed = {};
    p.effectRagdoll = {};
    // Called before the count is taken, so that anything the manager creates in the world is not
    // mistaken for an effect.
    game::AudioManager::Instance();  // made on the first hit sound
    size_t before = world.objectCount();
    // The hit of 5 kills although the head has 10 left, so the unchanged count covers the hit and
    // the death together.
    p.health = 10;
    p.TakeDamage(5, 0);
    EXPECT_TRUE(f.fighter->isDie);
    EXPECT_EQ(world.objectCount(), before);
}

}  // namespace
}  // namespace bodyparts_test
