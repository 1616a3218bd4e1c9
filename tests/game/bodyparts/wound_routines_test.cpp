// The 32 wound routines: each part kind and skin has its thresholds; the wound band paints and,
// by part and skin, shows an effect and starts the bleeding out; the hole band kills (head and
// torso) or breaks the limb.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "body_fixture.h"
#include "game/bodyparts/wound_table.h"

namespace bodyparts_test {
namespace {

using game::WoundPart;
using Routine = std::function<void(BodyPart&, int)>;

// NaN compares unequal even to itself, so a missing threshold has to be recognised with std::isnan
// and not with ==.
constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

// Both thresholds belong to the band below them. For Head_Ragdoll, with 260 and 130, health 261
// does nothing, 260 down to 131 is a wound, and 130 or less is a hole. What counts is the health
// left after the hit.
struct WoundCase {
    const char* routine;
    Routine call;
    WoundPart part;
    Skin skin;
    float upper, lower;
};

template <void (BodyPart::*R)(int)>
Routine Whole() {
    // The routine is a template argument, so the lambda captures nothing, and routines with and
    // without a side end up with the same call signature.
    return [](BodyPart& b, int d) { (b.*R)(d); };
}
template <void (BodyPart::*R)(int, bool)>
Routine Left() {
    // Passes true for the left side, which has to agree with PartFor returning left limbs.
    return [](BodyPart& b, int d) { (b.*R)(d, true); };
}

// One name yields both the test's label and the member called, so the two cannot drift apart. The
// part and skin are given separately because the names are not uniform: LowHand_Android but
// LowerHand_Ragdoll.
#define WHOLE(name, part, skin, up, low) WoundCase{#name, Whole<&BodyPart::name>(), WoundPart::part, Skin::skin, up, low}
#define LIMB(name, part, skin, up, low) WoundCase{#name, Left<&BodyPart::name>(), WoundPart::part, Skin::skin, up, low}

const WoundCase kCases[] = {
    WHOLE(Head_Android, Head, Android, 650, 325),     WHOLE(Head_Bamboo, Head, Bamboo, 390, 195),
    WHOLE(Head_Ragdoll, Head, Ragdoll, 260, 130),    WHOLE(Head_Bone, Head, Bone, kNone, 130),
    WHOLE(Chest_Android, Chest, Android, 2600, 1300), WHOLE(Chest_Bamboo, Chest, Bamboo, 1235, 618),
    WHOLE(Chest_Ragdoll, Chest, Ragdoll, 988, 494),  WHOLE(Chest_Bone, Chest, Bone, kNone, 394),
    WHOLE(Belly_Android, Belly, Android, 3250, 1625), WHOLE(Belly_Bamboo, Belly, Bamboo, 1482, 741),
    WHOLE(Belly_Ragdoll, Belly, Ragdoll, 1235, 618), WHOLE(Belly_Bone, Belly, Bone, kNone, 518),
    WHOLE(Hip_Android, Hip, Android, 2275, 1138), WHOLE(Hip_Bamboo, Hip, Bamboo, 988, 494),
    WHOLE(Hip_Ragdoll, Hip, Ragdoll, 865, 433),  WHOLE(Hip_Bone, Hip, Bone, kNone, 333),
    LIMB(UpHand_Android, UpHand, Android, 813, 407), LIMB(UpHand_Bamboo, UpHand, Bamboo, 309, 155),
    LIMB(UpHand_Ragdoll, UpHand, Ragdoll, 309, 155), LIMB(UpHand_Bone, UpHand, Bone, kNone, 155),
    LIMB(LowHand_Android, LowHand, Android, 650, 325), LIMB(LowHand_Bamboo, LowHand, Bamboo, 247, 124),
    LIMB(LowerHand_Ragdoll, LowHand, Ragdoll, 247, 124), LIMB(LowerHand_Bone, LowHand, Bone, kNone, 124),
    LIMB(UpLeg_Android, UpLeg, Android, 1300, 650),  LIMB(UpLeg_Bamboo, UpLeg, Bamboo, 618, 309),
    LIMB(UpLeg_Ragdoll, UpLeg, Ragdoll, 371, 186),   LIMB(UpLeg_Bone, UpLeg, Bone, kNone, 186),
    LIMB(LowLeg_Android, LowLeg, Android, 975, 488), LIMB(LowLeg_Bamboo, LowLeg, Bamboo, 556, 278),
    LIMB(LowLeg_Ragdoll, LowLeg, Ragdoll, 185, 93),  LIMB(LowLeg_Bone, LowLeg, Bone, kNone, 93),
};

BodyPartType PartFor(WoundPart p) {
    switch (p) {
        case WoundPart::Head: return BodyPartType::Head;
        case WoundPart::Chest: return BodyPartType::Chest;
        case WoundPart::Belly: return BodyPartType::Belly;
        case WoundPart::Hip: return BodyPartType::Hip;
        case WoundPart::UpHand: return BodyPartType::UpHandLeft;
        case WoundPart::LowHand: return BodyPartType::LowerHandLeft;
        case WoundPart::UpLeg: return BodyPartType::UpLegLeft;
        case WoundPart::LowLeg: return BodyPartType::LowerLegLeft;
    }
    // Reached just for a value outside the enumerators; the switch returns for each listed part.
    return BodyPartType::Head;
}

// Both ends of the box count, so a box with x0 equal to x1 covers a single column.
int CountPixels(const engine::Texture& t, const game::PixelBox& box, const std::function<bool(engine::Rgba8)>& pred) {
    int n = 0;
    for (int x = box.x0; x <= box.x1; ++x)
        for (int y = box.y0; y <= box.y1; ++y) n += pred(t.GetPixel32(x, y));
    return n;
}
bool IsClear(engine::Rgba8 p) { return p.a == 0; }
// Accepts any opaque red without green, light or dark, so tests need not know which shade was
// painted.
bool IsBlood(engine::Rgba8 p) { return p.a == 255 && p.g == 0 && p.r > 0; }

class WoundRoutine : public BodyTest, public ::testing::WithParamInterface<WoundCase> {
protected:
    void SetUp() override {
        // The fighter has to be stored in the member first, because part points to one of its body
        // parts.
        f = Build(GetParam().skin, true, 100000);
        part = &f.part(PartFor(GetParam().part));
    }
    // Brings the part's health to `h` with one hit of 100.
    void HitTo(float h) {
        // Adding the 100 beforehand makes the result land exactly on h. For Head_Ragdoll at 130
        // the hit starts from 230, already inside the wound band, and must still be judged by the
        // 130 that remain.
        part->health = h + 100;
        GetParam().call(*part, 100);
    }
    // The head counts as torso here, as it kills rather than breaks.
    bool torso() const { return !game::IsLimb(GetParam().part); }
    const game::WoundRule& rule() const { return game::WoundTable::Current().rule(GetParam().skin, GetParam().part); }

    TestFighter f;
    BodyPart* part = nullptr;
};

TEST_P(WoundRoutine, ThresholdsComeFromTheTable) {
    const WoundCase& c = GetParam();
    EXPECT_FLOAT_EQ(rule().lower, c.lower);
    if (std::isnan(c.upper)) EXPECT_FALSE(rule().upper.has_value());
    else EXPECT_FLOAT_EQ(rule().upper.value_or(-1), c.upper);
}

TEST_P(WoundRoutine, AboveTheUpperThresholdNothingHappens) {
    const WoundCase& c = GetParam();
    // One point above the highest threshold the skin has. For the skeleton that is the lower one,
    // as it has no wound band.
    HitTo((std::isnan(c.upper) ? c.lower : c.upper) + 1);
    EXPECT_FALSE(f.fighter->isBleedingOut);
    EXPECT_FALSE(f.fighter->isDie);
    EXPECT_TRUE(part->enabled());
    EXPECT_EQ(part->bigSplinterShown, 0);
    // Only the skeleton shows its short effect on every hit.
    EXPECT_EQ(part->smallEffectShown, c.skin == Skin::Bone ? 2 : 0);
}

TEST_P(WoundRoutine, WoundBandAtTheUpperThreshold) {
    const WoundCase& c = GetParam();
    // Skipping leaves the test here, before NaN could be used as a health value.
    if (std::isnan(c.upper)) GTEST_SKIP() << "the skeleton has no wound band";
    HitTo(c.upper);
    EXPECT_FLOAT_EQ(part->health, c.upper);
    EXPECT_FALSE(f.fighter->isDie);
    EXPECT_TRUE(part->enabled()) << "a wound breaks nothing";
    // Head and torso wounds start the bleeding out; limb wounds do not.
    EXPECT_EQ(f.fighter->isBleedingOut, torso());
    // Ragdolls bleed where they are hit; bamboo splinters (small for a left fighter).
    EXPECT_EQ(part->smallEffectShown, c.skin == Skin::Android ? 0 : 2);
    // An assertion, because the pixel counts below dereference the texture.
    ASSERT_TRUE(part->texture);
    EXPECT_GT(CountPixels(*part->texture, *rule().wound, IsBlood), 0);
    EXPECT_EQ(CountPixels(*part->texture, *rule().wound, IsClear), 0) << "a wound has no holes";
    if (c.part == WoundPart::LowLeg) {
        // Index 0 is the left leg's painter, matching the left side the routine was called with.
        // The box is wider than a single band, so it serves all three painted skins.
        EXPECT_GT(CountPixels(*f.legPainters[0]->canvas(), {30, 63, 0, 5}, IsBlood), 0);
    }
}

TEST_P(WoundRoutine, HoleBandAtTheLowerThreshold) {
    const WoundCase& c = GetParam();
    HitTo(c.lower);
    if (torso()) {
        EXPECT_TRUE(f.fighter->isDie);
        // Death disables the whole body, not just the part that was hit.
        for (BodyPart* p : f.parts) EXPECT_FALSE(p->enabled()) << "every part goes limp";
    } else {
        EXPECT_FALSE(f.fighter->isDie);
        EXPECT_FALSE(part->enabled()) << "the limb breaks";
        // Checked for limbs alone: head and torso go straight to death, and whether they also
        // bleed is covered by a separate case below.
        EXPECT_TRUE(f.fighter->isBleedingOut) << "a break starts the bleeding out";
    }
    if (c.skin == Skin::Bone) {
        EXPECT_FALSE(part->texture) << "a skeleton has nothing to paint";
        // The checks that follow read the texture and the hole rectangle, so a skeleton must leave
        // here.
        return;
    }
    ASSERT_TRUE(part->texture);
    if (c.skin == Skin::Bamboo) {
        const game::PixelBox& h = *rule().hole;
        // Bamboo fills its hole with a solid colour instead of clearing it, so the count must
        // equal the full area. The + 1 terms are there because the ends are inclusive: columns 4
        // to 12 are 9 columns.
        EXPECT_EQ(CountPixels(*part->texture, h, [](engine::Rgba8 p) { return p == engine::Rgba8::From(kBloodLight); }),
                  (h.x1 - h.x0 + 1) * (h.y1 - h.y0 + 1));
    } else {
        // Just the listed columns must be clear over the full height of the hole; the pixels
        // between them are left unchecked.
        for (int x : rule().clearColumns)
            EXPECT_EQ(CountPixels(*part->texture, {x, x, rule().hole->y0, rule().hole->y1}, IsClear),
                      rule().hole->y1 - rule().hole->y0 + 1)
                << "column " << x;
    }
    if (c.part == WoundPart::LowLeg) {
        // The skeleton has already returned, so the last branch can mean Android alone.
        const game::LegBandBoxes& band = game::WoundTable::Current().legBand(
            c.skin == Skin::Ragdoll ? game::LegBand::Ragdoll : c.skin == Skin::Bamboo ? game::LegBand::Bamboo
                                                                                      : game::LegBand::Android);
        // The box is a single column, the left edge of the band, so the expected count is simply
        // its number of rows.
        EXPECT_EQ(CountPixels(*f.legPainters[0]->canvas(), {band.holes.x0, band.holes.x0, band.holes.y0, band.holes.y1},
                              IsClear),
                  band.holes.y1 - band.holes.y0 + 1)
            << "the left leg's painter shows the broken band";
        EXPECT_EQ(CountPixels(*f.legPainters[1]->canvas(), {0, 63, 0, 63}, IsClear), 0) << "the right leg is untouched";
    }
}

// Labels each case with its routine, so a failure names Hip_Bamboo, for example, instead of an
// index.
INSTANTIATE_TEST_SUITE_P(AllRoutines, WoundRoutine, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WoundCase>& i) { return std::string(i.param.routine); });

// Single cases the table does not show.
class WoundCases : public BodyTest {};

// 700 lies above the upper threshold of 650, and 700 - 400 = 300 is below the lower one of 325.
// The wound band is jumped over, so the bleeding that it would have started must not begin.
TEST_F(WoundCases, OneHitFromAboveStraightIntoTheHoleBandPaintsNoWoundAndStartsNoBleeding) {
    TestFighter f = Build(Skin::Android);
    BodyPart& head = f.part(BodyPartType::Head);
    head.health = 700;
    head.Head_Android(400);
    EXPECT_FLOAT_EQ(head.health, 300);
    EXPECT_TRUE(f.fighter->isDie);
    EXPECT_FALSE(f.fighter->isBleedingOut);
}

// Health 5000 is far above the threshold of 390 and the hit does no damage, so neither band can be
// the source of the painted pixels. In row 36 the dent reaches column 29 and stops before column
// 30.
TEST_F(WoundCases, BambooDentShowsOnEveryHeadHitEvenWithoutDamage) {
    TestFighter f = Build(Skin::Bamboo);
    BodyPart& head = f.part(BodyPartType::Head);
    head.health = 5000;
    head.Head_Bamboo(0);
    EXPECT_FLOAT_EQ(head.health, 5000);
    EXPECT_EQ(head.texture->GetPixel32(26, 30), engine::Rgba8::From(kBloodLight));
    EXPECT_EQ(head.texture->GetPixel32(29, 36), engine::Rgba8::From(kBloodLight));
    EXPECT_EQ(head.texture->GetPixel32(30, 36), engine::Rgba8::From(kSkinColour));
}

// The bamboo hip has its lower threshold at 494. The damage is 0, so the health set beforehand
// alone decides: 494 is already deadly, while 495 still counts as a wound.
TEST_F(WoundCases, BambooLowerTorsoAt494DiesAndAt495Wounds) {
    TestFighter a = Build(Skin::Bamboo);
    a.part(BodyPartType::Hip).health = 494;
    a.part(BodyPartType::Hip).Hip_Bamboo(0);
    EXPECT_TRUE(a.fighter->isDie);

    TestFighter b = Build(Skin::Bamboo, false);
    b.part(BodyPartType::Hip).health = 495;
    b.part(BodyPartType::Hip).Hip_Bamboo(0);
    EXPECT_FALSE(b.fighter->isDie);
    EXPECT_TRUE(b.fighter->isBleedingOut);
    // The side decides the kind of splinter: in the wound band test above, a left bamboo fighter
    // shows the small effect instead.
    EXPECT_EQ(b.part(BodyPartType::Hip).bigSplinterShown, 2) << "a right bamboo fighter shows the big splinters";
    EXPECT_EQ(b.part(BodyPartType::Hip).smallEffectShown, 0);
}

// Health is reduced by the damage as given, so 1000 - (-50) = 1050. It may rise above its starting
// value.
TEST_F(WoundCases, NegativeDamageHeals) {
    TestFighter f = Build(Skin::Ragdoll);
    f.part(BodyPartType::Head).Head_Ragdoll(-50);
    EXPECT_FLOAT_EQ(f.part(BodyPartType::Head).health, 1050);
}

// 150 lies between the thresholds of 93 and 185, so the leg is wounded but not broken. The false
// argument selects the right side, whose painter is index 1, and the counted box starts at 33 to
// include the ragged edge.
TEST_F(WoundCases, LowerLegHitsPaintTheirOwnSidesPainter) {
    TestFighter f = Build(Skin::Ragdoll);
    f.part(BodyPartType::LowerLegRight).health = 150;
    f.part(BodyPartType::LowerLegRight).LowLeg_Ragdoll(0, false);
    EXPECT_EQ(CountPixels(*f.legPainters[0]->canvas(), {0, 63, 0, 63}, IsBlood), 0);
    EXPECT_GT(CountPixels(*f.legPainters[1]->canvas(), {33, 40, 0, 5}, IsBlood), 0);
}

}  // namespace
}  // namespace bodyparts_test
