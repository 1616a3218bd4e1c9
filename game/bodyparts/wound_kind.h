#pragma once
// What chooses a wound routine: the kind of part (left and right limbs share one) and the skin.
#include <optional>

#include "game/bodyparts/body_part_type.h"

namespace game {

enum class Skin { Android = 0, Bamboo, Ragdoll, Bone };
inline constexpr int kSkinCount = 4;

enum class WoundPart { Head = 0, Chest, Belly, Hip, UpHand, LowHand, UpLeg, LowLeg };
inline constexpr int kWoundPartCount = 8;

inline constexpr bool IsLimb(WoundPart p) { return p >= WoundPart::UpHand; }

// The wound kind of a part and whether it is the left one of its pair.
struct PartWound {
    WoundPart part;
    bool isLeftLimb;
};
constexpr PartWound WoundOf(BodyPartType t) {
    switch (t) {
        case BodyPartType::Head: return {WoundPart::Head, false};
        case BodyPartType::Chest: return {WoundPart::Chest, false};
        case BodyPartType::Belly: return {WoundPart::Belly, false};
        case BodyPartType::Hip: return {WoundPart::Hip, false};
        case BodyPartType::UpHandLeft: return {WoundPart::UpHand, true};
        case BodyPartType::UpHandRight: return {WoundPart::UpHand, false};
        case BodyPartType::LowerHandLeft: return {WoundPart::LowHand, true};
        case BodyPartType::LowerHandRight: return {WoundPart::LowHand, false};
        case BodyPartType::UpLegLeft: return {WoundPart::UpLeg, true};
        case BodyPartType::UpLegRight: return {WoundPart::UpLeg, false};
        case BodyPartType::LowerLegLeft: return {WoundPart::LowLeg, true};
        case BodyPartType::LowerLegRight: return {WoundPart::LowLeg, false};
    }
    return {WoundPart::Head, false};
}

}  // namespace game
