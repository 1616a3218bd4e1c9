/*
 * Maps keys to lower-case names and back through one table indexed by the key's numeric value, so
 * both directions share one spelling.
 */
#include "engine/input/key_code.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {
// Position is the key's value: "a" sits at 1, so casting 1 to KeyCode must give the key for "a".
// Adding or moving a name means the same change in the enum.
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kNames = {
    "none", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s",
    "t", "u", "v", "w", "x", "y", "z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "space", "return", "escape", "backspace", "tab", "left", "right", "up", "down",
    "leftshift", "rightshift", "leftctrl", "rightctrl",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12"};
}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "enter") lower = "return";
    // Starts at 1, so the name "none" gives nullopt instead of a key.
    for (size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == lower) return static_cast<KeyCode>(i);
    return std::nullopt;
}

std::string_view KeyName(KeyCode key) {
    const auto i = static_cast<size_t>(key);
    return i < kNames.size() ? kNames[i] : "none";
}

}  // namespace engine
