// The wound routines: a hit lowers the part's health and judges the new health afresh against
// the two thresholds of its part kind and skin. The wound band paints a wound (and, by part and
// skin, shows an effect and starts the bleeding out); the hole band paints a hole and kills the
// fighter (head, torso) or breaks the limb. Thresholds and rectangles come from the wound table;
// what each band does is the table below.
#include <array>
#include <initializer_list>

#include "engine/core/world.h"
#include "game/bodyparts/body_part.h"
#include "game/bodyparts/pixel_color.h"
#include "game/bodyparts/wound_paint.h"
#include "game/bodyparts/wound_table.h"
#include "game/fighter/character_controller.h"

namespace game {

namespace {

enum class Step { Paint, LegPainter, Effect, StartBleedingOut, Dead, Break };

// The work of one band, in order; at most five steps.
struct BandWork {
    // Unused slots are value-initialised and so read as Step::Paint; only count tells real steps
    // from filler, so loops must stop at count.
    std::array<Step, 5> steps{};
    int count = 0;
    BandWork(std::initializer_list<Step> s) {
        for (Step st : s) steps[count++] = st;
    }
};

// Each pair holds the wound band first and the hole band second. An empty list means that the band
// does nothing, as in the skeleton's wound bands.
struct SkinWork {
    BandWork torsoWound, torsoHole;  // head and the three torso segments
    BandWork limbWound, limbHole;    // arms and upper legs
    BandWork legWound, legHole;      // lower legs: the leg sprite's painter as well
};

using S = Step;
// By skin, in the order android, bamboo, ragdoll, bone.
const std::array<SkinWork, kSkinCount> kWork = {{
    {{S::Paint, S::StartBleedingOut}, {S::Paint, S::Dead},
     {S::Paint}, {S::Paint, S::StartBleedingOut, S::Break},
     {S::Paint, S::LegPainter}, {S::Paint, S::LegPainter, S::StartBleedingOut, S::Break}},
    {{S::Paint, S::Effect, S::StartBleedingOut}, {S::Paint, S::Dead},
     {S::Paint, S::Effect}, {S::Paint, S::StartBleedingOut, S::Break},
     {S::Paint, S::LegPainter, S::Effect}, {S::Paint, S::LegPainter, S::StartBleedingOut, S::Break}},
    {{S::Paint, S::StartBleedingOut, S::Effect}, {S::Paint, S::Dead},
     {S::Paint, S::Effect}, {S::Paint, S::StartBleedingOut, S::Break},
     {S::Paint, S::LegPainter, S::Effect}, {S::Paint, S::LegPainter, S::StartBleedingOut, S::Break}},
    {{}, {S::Dead},
     {}, {S::StartBleedingOut, S::Break},
     {}, {S::StartBleedingOut, S::Break}},
}};

// The skin's numeric value is the row index, so kWork must keep the order of the Skin enumerators.
// The lower leg is singled out after the limb test and gets its own lists only while IsLimb counts
// it as a limb.
const BandWork& WorkOf(Skin skin, WoundPart part, bool hole) {
    const SkinWork& w = kWork[static_cast<int>(skin)];
    if (!IsLimb(part)) return hole ? w.torsoHole : w.torsoWound;
    if (part == WoundPart::LowLeg) return hole ? w.legHole : w.legWound;
    return hole ? w.limbHole : w.limbWound;
}

// Bone paints nothing and is not reached through kWork, whose skeleton row has no LegPainter step.
void PaintLeg(PixelColor& painter, Skin skin, bool isBroken) {
    switch (skin) {
        case Skin::Android: painter.Leg_Android(isBroken); break;
        case Skin::Bamboo: painter.Leg_Bamboo(isBroken); break;
        case Skin::Ragdoll: painter.LowLeg_Ragdoll(isBroken); break;
        case Skin::Bone: break;
    }
}

}  // namespace

// At most one band runs per hit, and no earlier band is remembered, so a second hit within the
// same band runs its steps again. The bleed-out and the effects carry their own once-only guards;
// Dead and Break_Body do not, so a further hit in the hole band calls the fighter's Die or break
// operation again.
void BodyPart::Wound(WoundPart part, Skin skin, int damage, bool isLeftLimb) {
    const WoundRule& rule = WoundTable::Current().rule(skin, part);
    // The shades go in as dark, mid, light, which is not the order in which the part declares
    // them.
    BloodShades shades{bloodDark, bloodMid, bloodLight};
    WoundBrush brush(texture.get(), shades, world().random(), &shade);

    // Shown on a skeleton's first hit, whatever band it falls in. This sets smallEffectShown,
    // which Spawn_Effect tests too, so a later Dead or Break_Body on this part adds no second
    // effect.
    if (skin == Skin::Bone) Spawn_SmallSplinters(Effect_Bleed, transform());
    // Painted on each hit, even one that reaches no band, and before the band's own paint, which
    // therefore lands on top.
    if (rule.always) brush.Solid(*rule.always, bloodLight);

    // Health is not clamped at zero; a negative value simply stays in the hole band.
    health -= static_cast<float>(damage);
    const float h = health;
    // Both limits include equality. With a lower limit of 20 and an upper one of 60, say, health
    // 80 hit for 30 falls to 50, a wound; hit for 30 again it falls to 20, a hole.
    const bool hole = h <= rule.lower;
    // The hole band wins when both limits are passed, so one heavy hit can skip the wound band
    // altogether. A rule without an upper limit has no wound band.
    const bool wound = !hole && rule.upper && h <= *rule.upper;

    if (hole || wound) {
        const BandWork& work = WorkOf(skin, part, hole);
        // The list order is the running order: in the limb rows the bleed-out starts before Break
        // acts on the limb.
        for (int i = 0; i < work.count; ++i) switch (work.steps[i]) {
                case Step::Paint: {
                    const std::optional<PixelBox>& box = hole ? rule.hole : rule.wound;
                    // Leaves only the switch, not the loop: a rule without a box for this band
                    // skips the paint and the remaining steps still run.
                    if (!box) break;
                    // Bamboo gets one flat shade in both bands, so neither clearColumns nor
                    // woundSkip matters to it.
                    if (skin == Skin::Bamboo) brush.Solid(*box, bloodLight);
                    else if (hole) brush.PaintHoles(*box, rule.clearColumns);
                    else brush.Shaded(*box, rule.woundSkip);
                    break;
                }
                case Step::LegPainter:
                    // The painter works on the leg sprite's canvas, apart from this part's
                    // texture, and applies its own changes. A side without a painter is passed
                    // over.
                    if (PixelColor* painter = (isLeftLimb ? pixel_L : pixel_R).get()) PaintLeg(*painter, skin, hole);
                    break;
                case Step::Effect:
                    // Apart from ragdoll, only the bamboo rows contain Effect, so the other two
                    // branches are splinters. A part without a fighter takes the right-hand
                    // branch.
                    if (skin == Skin::Ragdoll) Spawn_Effect(Effect_Bleed, transform());
                    else if (player && player->isPlayer_Left) Spawn_SmallSplinters(effect_S_L, transform());
                    else Spawn_BigSplinters(effect_S_R, transform());
                    break;
                case Step::StartBleedingOut: StartBleedingOut(); break;
                case Step::Dead: Dead(); break;
                case Step::Break: Break_Body(isLeftLimb); break;
            }
    }

    // One call after all steps covers both the fixed box and the band's paint.
    if (skin != Skin::Bone && texture) texture->Apply();
}

// Head and torso pass false as a filler: the side is read only by LegPainter and Break, and their
// rows contain neither.
void BodyPart::Head_Android(int d) { Wound(WoundPart::Head, Skin::Android, d, false); }
void BodyPart::Head_Bamboo(int d) { Wound(WoundPart::Head, Skin::Bamboo, d, false); }
void BodyPart::Head_Ragdoll(int d) { Wound(WoundPart::Head, Skin::Ragdoll, d, false); }
void BodyPart::Head_Bone(int d) { Wound(WoundPart::Head, Skin::Bone, d, false); }
void BodyPart::Chest_Android(int d) { Wound(WoundPart::Chest, Skin::Android, d, false); }
void BodyPart::Chest_Bamboo(int d) { Wound(WoundPart::Chest, Skin::Bamboo, d, false); }
void BodyPart::Chest_Ragdoll(int d) { Wound(WoundPart::Chest, Skin::Ragdoll, d, false); }
void BodyPart::Chest_Bone(int d) { Wound(WoundPart::Chest, Skin::Bone, d, false); }
void BodyPart::Belly_Android(int d) { Wound(WoundPart::Belly, Skin::Android, d, false); }
void BodyPart::Belly_Bamboo(int d) { Wound(WoundPart::Belly, Skin::Bamboo, d, false); }
void BodyPart::Belly_Ragdoll(int d) { Wound(WoundPart::Belly, Skin::Ragdoll, d, false); }
void BodyPart::Belly_Bone(int d) { Wound(WoundPart::Belly, Skin::Bone, d, false); }
void BodyPart::Hip_Android(int d) { Wound(WoundPart::Hip, Skin::Android, d, false); }
void BodyPart::Hip_Bamboo(int d) { Wound(WoundPart::Hip, Skin::Bamboo, d, false); }
void BodyPart::Hip_Ragdoll(int d) { Wound(WoundPart::Hip, Skin::Ragdoll, d, false); }
void BodyPart::Hip_Bone(int d) { Wound(WoundPart::Hip, Skin::Bone, d, false); }
// For limbs the side must agree with the part's body value. An UpHandLeft part called with false
// is still painted and may start the bleed-out, but Break_Body finds no matching row and breaks
// nothing.
void BodyPart::UpHand_Android(int d, bool l) { Wound(WoundPart::UpHand, Skin::Android, d, l); }
void BodyPart::UpHand_Bamboo(int d, bool l) { Wound(WoundPart::UpHand, Skin::Bamboo, d, l); }
void BodyPart::UpHand_Ragdoll(int d, bool l) { Wound(WoundPart::UpHand, Skin::Ragdoll, d, l); }
void BodyPart::UpHand_Bone(int d, bool l) { Wound(WoundPart::UpHand, Skin::Bone, d, l); }
void BodyPart::LowHand_Android(int d, bool l) { Wound(WoundPart::LowHand, Skin::Android, d, l); }
void BodyPart::LowHand_Bamboo(int d, bool l) { Wound(WoundPart::LowHand, Skin::Bamboo, d, l); }
// The LowerHand spelling leads to the same WoundPart::LowHand rule as the two LowHand routines
// above.
void BodyPart::LowerHand_Ragdoll(int d, bool l) { Wound(WoundPart::LowHand, Skin::Ragdoll, d, l); }
void BodyPart::LowerHand_Bone(int d, bool l) { Wound(WoundPart::LowHand, Skin::Bone, d, l); }
void BodyPart::UpLeg_Android(int d, bool l) { Wound(WoundPart::UpLeg, Skin::Android, d, l); }
void BodyPart::UpLeg_Bamboo(int d, bool l) { Wound(WoundPart::UpLeg, Skin::Bamboo, d, l); }
void BodyPart::UpLeg_Ragdoll(int d, bool l) { Wound(WoundPart::UpLeg, Skin::Ragdoll, d, l); }
void BodyPart::UpLeg_Bone(int d, bool l) { Wound(WoundPart::UpLeg, Skin::Bone, d, l); }
// Here the side also picks which leg painter, pixel_L or pixel_R, draws the wound.
void BodyPart::LowLeg_Android(int d, bool l) { Wound(WoundPart::LowLeg, Skin::Android, d, l); }
void BodyPart::LowLeg_Bamboo(int d, bool l) { Wound(WoundPart::LowLeg, Skin::Bamboo, d, l); }
void BodyPart::LowLeg_Ragdoll(int d, bool l) { Wound(WoundPart::LowLeg, Skin::Ragdoll, d, l); }
void BodyPart::LowLeg_Bone(int d, bool l) { Wound(WoundPart::LowLeg, Skin::Bone, d, l); }

}  // namespace game
