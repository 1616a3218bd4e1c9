/*
 * Gives each segment of a fighter a stored number and a text name. The enum supplies the number,
 * and the EnumNames specialisation pairs each enumerator with its own spelling, so a new segment
 * has to be entered in both.
 */
#pragma once
// The twelve parts of a fighter, in the order their values are stored in templates.
#include <string_view>
#include <utility>

#include "engine/core/field_codec.h"

namespace game {

enum class BodyPartType {
    Head = 0,
    Chest,
    Belly,
    Hip,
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

// Stands outside namespace game because a template may be specialised only in a namespace that
// encloses it, and EnumNames belongs to engine.
template <>
struct engine::EnumNames<game::BodyPartType> {
    static constexpr std::pair<std::string_view, game::BodyPartType> values[] = {
        {"Head", game::BodyPartType::Head},
        {"Chest", game::BodyPartType::Chest},
        {"Belly", game::BodyPartType::Belly},
        {"Hip", game::BodyPartType::Hip},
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
