/*
 * Converts between colour text, float channels and a packed 32-bit value. Parse treats text
 * starting with # as hex and nothing else, and looks up other text in a small table, ignoring
 * case.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {
// Returns 0 to 15, or -1 for a character that is no hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    Color color;
};
// Names must be lower case here, since Parse lowers its input before comparing.
constexpr std::array kNamed{
    NamedColor{"white", {1, 1, 1, 1}},      NamedColor{"black", {0, 0, 0, 1}},
    NamedColor{"red", {1, 0, 0, 1}},        NamedColor{"green", {0, 1, 0, 1}},
    NamedColor{"blue", {0, 0, 1, 1}},       NamedColor{"yellow", {1, 0.92f, 0.016f, 1}},
    NamedColor{"cyan", {0, 1, 1, 1}},       NamedColor{"magenta", {1, 0, 1, 1}},
    NamedColor{"gray", {0.5f, 0.5f, 0.5f, 1}}, NamedColor{"grey", {0.5f, 0.5f, 0.5f, 1}},
    NamedColor{"clear", {0, 0, 0, 0}},      NamedColor{"orange", {1, 0.5f, 0, 1}},
};
// Adding 0.5 rounds to nearest: 0.5 becomes 128, while 1 gives 255.5 and truncates to 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.empty() && text[0] == '#') {
        std::string_view hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 255, so six digits give an opaque colour. In "#FF8000" the pair "80"
        // becomes 8 * 16 + 0 = 128.
        uint8_t bytes[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < hex.size(); i += 2) {
            int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
        return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    std::string lower(text);
    for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const auto& n : kNamed)
        if (n.name == lower) return n.color;
    return std::nullopt;
}

uint32_t Color::toRGBA8() const {
    // Each byte is widened to unsigned before shifting, as a red of 128 or more would not fit a
    // signed int. Orange packs to 0xFF8000FF.
    return (uint32_t(ToByte(r)) << 24) | (uint32_t(ToByte(g)) << 16) | (uint32_t(ToByte(b)) << 8) | ToByte(a);
}

}  // namespace engine
