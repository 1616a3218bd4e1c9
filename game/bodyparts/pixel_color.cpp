#include "game/bodyparts/pixel_color.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/bodyparts/sprite_copy.h"
#include "game/bodyparts/wound_paint.h"
#include "game/bodyparts/wound_table.h"

namespace game {

RB_COMPONENT(PixelColor) {
    f.Field("red3a", &PixelColor::red3a);
    f.Field("red1a", &PixelColor::red1a);
    f.Field("red2a", &PixelColor::red2a);
    f.Field("red4a", &PixelColor::red4a);
}

void PixelColor::Awake() { UpdateCharacterTexture(); }

void PixelColor::UpdateCharacterTexture() { characterTexture2D = ShowThroughCopy(*this, texture_); }

engine::TexturePtr PixelColor::CopyTexture2D(const engine::Texture& source) {
    texture_ = source.Copy();
    return texture_;
}

namespace {
void Band(PixelColor& p, engine::Texture* canvas, engine::Color& scratch, LegBand which, bool isBroken) {
    const LegBandBoxes& boxes = WoundTable::Current().legBand(which);
    BloodShades shades{p.red1a, p.red2a, p.red3a};
    WoundBrush brush(canvas, shades, p.world().random(), &scratch);
    if (isBroken) brush.Holed(boxes.holed, {boxes.holed.x0, boxes.holed.x1});
    else brush.Shaded(boxes.wound);
    if (canvas) canvas->Apply();
}
void Pattern(PixelColor& p, engine::Texture* canvas, TorsoPattern which) {
    BloodShades shades{p.red1a, p.red2a, p.red3a};
    WoundBrush(canvas, shades, p.world().random()).Pattern(WoundTable::Current().pattern(which));
    if (canvas) canvas->Apply();
}
}  // namespace

void PixelColor::LowLeg_Ragdoll(bool isBroken) { Band(*this, canvas(), colo_, LegBand::Ragdoll, isBroken); }
void PixelColor::Leg_Bambo(bool isBroken) { Band(*this, canvas(), colo_, LegBand::Bamboo, isBroken); }
void PixelColor::Leg_Android(bool isBroken) { Band(*this, canvas(), colo_, LegBand::Android, isBroken); }
void PixelColor::Body1_Dead() { Pattern(*this, canvas(), TorsoPattern::Body1_Dead); }
void PixelColor::Body2_Dead() { Pattern(*this, canvas(), TorsoPattern::Body2_Dead); }
void PixelColor::Body3_Dead() { Pattern(*this, canvas(), TorsoPattern::Body3_Dead); }
void PixelColor::Body1_Dead1() { Pattern(*this, canvas(), TorsoPattern::Body1_Dead1); }
void PixelColor::Body2_Dead1() { Pattern(*this, canvas(), TorsoPattern::Body2_Dead1); }
void PixelColor::Body3_Dead1() { Pattern(*this, canvas(), TorsoPattern::Body3_Dead1); }

}  // namespace game
