/*
 * Paints wounds into a texture copy that belongs to the component, at places read from the current
 * wound table. Awake sets up the copy before any painting. The public painting methods then go
 * through one of two helpers, one for lower legs and one for chest, belly and hip, which share the
 * component's blood shades.
 */
#include "game/bodyparts/pixel_color.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/bodyparts/sprite_copy.h"
#include "game/bodyparts/wound_paint.h"
#include "game/bodyparts/wound_table.h"

namespace game {

RB_COMPONENT(PixelColor) {
    f.Field("bloodLight", &PixelColor::bloodLight);
    f.Field("bloodDark", &PixelColor::bloodDark);
    f.Field("bloodMid", &PixelColor::bloodMid);
    f.Field("bloodDarkest", &PixelColor::bloodDarkest);
}

void PixelColor::Awake() { UpdateCharacterTexture(); }

void PixelColor::UpdateCharacterTexture() { characterTexture2D = ShowThroughCopy(*this, texture_); }

engine::TexturePtr PixelColor::CopyTexture2D(const engine::Texture& source) {
    texture_ = source.Copy();
    return texture_;
}

namespace {
// Wound passes its hole flag as isBroken, so true punches holes and false shades a wound. The hole
// box's own x0 and x1 serve as the clear columns, where a body part takes them from its rule.
void Band(PixelColor& p, engine::Texture* canvas, engine::Color& scratch, LegBand which, bool isBroken) {
    const LegBandBoxes& boxes = WoundTable::Current().legBand(which);
    BloodShades shades{p.bloodDark, p.bloodMid, p.bloodLight};
    WoundBrush brush(canvas, shades, p.world().random(), &scratch);
    if (isBroken) brush.PaintHoles(boxes.holes, {boxes.holes.x0, boxes.holes.x1});
    else brush.Shaded(boxes.wound);
    // The canvas may be null, in which case there is nothing to apply.
    if (canvas) canvas->Apply();
}
// Takes no broken flag: holes and wounds are separate patterns, chosen by the caller.
void Pattern(PixelColor& p, engine::Texture* canvas, TorsoPattern which) {
    BloodShades shades{p.bloodDark, p.bloodMid, p.bloodLight};
    WoundBrush(canvas, shades, p.world().random()).Pattern(WoundTable::Current().pattern(which));
    if (canvas) canvas->Apply();
}
}  // namespace

void PixelColor::LowLeg_Ragdoll(bool isBroken) { Band(*this, canvas(), shade_, LegBand::Ragdoll, isBroken); }
// Bamboo legs get holes or shading here, unlike the part's own texture, which Wound fills with one
// flat shade.
void PixelColor::Leg_Bamboo(bool isBroken) { Band(*this, canvas(), shade_, LegBand::Bamboo, isBroken); }
void PixelColor::Leg_Android(bool isBroken) { Band(*this, canvas(), shade_, LegBand::Android, isBroken); }
void PixelColor::Chest_Holes() { Pattern(*this, canvas(), TorsoPattern::Chest_Holes); }
void PixelColor::Belly_Holes() { Pattern(*this, canvas(), TorsoPattern::Belly_Holes); }
void PixelColor::Hip_Holes() { Pattern(*this, canvas(), TorsoPattern::Hip_Holes); }
void PixelColor::Chest_Wound() { Pattern(*this, canvas(), TorsoPattern::Chest_Wound); }
void PixelColor::Belly_Wound() { Pattern(*this, canvas(), TorsoPattern::Belly_Wound); }
void PixelColor::Hip_Wound() { Pattern(*this, canvas(), TorsoPattern::Hip_Wound); }

}  // namespace game
