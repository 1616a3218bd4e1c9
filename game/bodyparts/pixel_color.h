#pragma once
// The wound painter of one sprite. When created it makes a private writable copy of the texture
// behind its sprite and shows the sprite through it; its operations write single pixels of that
// copy, so a wound shows on this sprite of this fighter only, never on the shared source or on
// another fighter. Pixels are (x, y) in the whole texture, (0, 0) bottom-left; writes past an
// edge land on the edge pixel, never outside the copy.
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/texture.h"

namespace game {

class PixelColor : public engine::Component {
public:
    engine::TexturePtr characterTexture2D;  // the copy, set when created
    engine::Color bloodLight, bloodDark, bloodMid, bloodDarkest;  // wound shades (bloodDarkest unused)

    void Awake() override;

    // Makes the copy of the sprite's texture and shows the sprite through it.
    void UpdateCharacterTexture();
    engine::TexturePtr CopyTexture2D(const engine::Texture& source);

    // Lower-leg bands: a randomly shaded wound, or with `isBroken` a band of random holes.
    void LowLeg_Ragdoll(bool isBroken);
    void Leg_Bamboo(bool isBroken);
    void Leg_Android(bool isBroken);

    // Fixed torso patterns: holes (Dead) and wound (Dead1) of the three torso segments.
    void Chest_Holes();
    void Belly_Holes();
    void Hip_Holes();
    void Chest_Wound();
    void Belly_Wound();
    void Hip_Wound();

    // The copy every operation writes into (null when the object showed no sprite).
    engine::Texture* canvas() const { return texture_.get(); }

private:
    engine::TexturePtr texture_;
    engine::Color shade_;
};

}  // namespace game
