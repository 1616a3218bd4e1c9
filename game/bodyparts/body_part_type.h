#pragma once
// The twelve parts of a fighter, in the order their values are stored in templates.
#include <string_view>
#include <utility>

#include "engine/core/field_codec.h"

namespace game {

enum class BodyPartType {
    Head = 0,
    Body1,
    Body2,
    Body3,
    UpHandLeft,
    UpHandRight,
    LowerHandLeft,
    LowerHandRight,
    UpLegLeft,
    UpLegRight,
    LowerLegLeft,
    LowerLegRight,
};

}  // namespace game

template <>
struct engine::EnumNames<game::BodyPartType> {
    static constexpr std::pair<std::string_view, game::BodyPartType> values[] = {
        {"Head", game::BodyPartType::Head},
        {"Body1", game::BodyPartType::Body1},
        {"Body2", game::BodyPartType::Body2},
        {"Body3", game::BodyPartType::Body3},
        {"UpHandLeft", game::BodyPartType::UpHandLeft},
        {"UpHandRight", game::BodyPartType::UpHandRight},
        {"LowerHandLeft", game::BodyPartType::LowerHandLeft},
        {"LowerHandRight", game::BodyPartType::LowerHandRight},
        {"UpLegLeft", game::BodyPartType::UpLegLeft},
        {"UpLegRight", game::BodyPartType::UpLegRight},
        {"LowerLegLeft", game::BodyPartType::LowerLegLeft},
        {"LowerLegRight", game::BodyPartType::LowerLegRight},
    };
};
