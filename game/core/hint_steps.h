#pragma once
// The steps of the free-play tutorial, in the order the player meets them.
#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class HintStep : unsigned char { Hint1, Hint2, Hint3, Hint4a, Hint4b, Hint4c, Hint5a, Hint5b, Hint5c, Hint6 };

inline constexpr std::array<std::string_view, 10> kHintStepNames = {
    "Ac_Hint1", "Ac_Hint2", "Ac_Hint3", "Ac_Hint4a", "Ac_Hint4b",
    "Ac_Hint4c", "Ac_Hint5a", "Ac_Hint5b", "Ac_Hint5c", "Ac_Hint6"};

inline constexpr size_t Index(HintStep h) { return static_cast<size_t>(h); }
inline std::optional<HintStep> HintStepFromName(std::string_view name) {
    for (size_t i = 0; i < kHintStepNames.size(); ++i)
        if (kHintStepNames[i] == name) return static_cast<HintStep>(i);
    return std::nullopt;
}

}  // namespace game
