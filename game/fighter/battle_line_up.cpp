/*
 * Turns a seed or a list of names into skin numbers, and numbers back into names. The numbers are
 * positions in kSkins, so reordering that table changes what existing seeds and numbers mean.
 */
#include "game/fighter/battle_line_up.h"

#include <array>

#include "engine/core/random.h"

namespace game {

namespace {
constexpr std::array<const char*, 4> kSkins = {"human", "robot", "bamboo", "skeleton"};
// Its own stream, so drawing the line-up leaves the battle's random source untouched.
constexpr uint64_t kLineUpStream = 0x9e3779b97f4a7c15ull;
}  // namespace

LineUp LineUpFromSeed(uint64_t seed, int fighters) {
    engine::Random draw(seed ^ kLineUpStream);
    LineUp out;
    for (int k = 0; k < fighters; ++k) out.push_back(draw.Range(0, static_cast<int>(kSkins.size())));
    return out;
}

bool ParseLineUp(const std::string& text, int fighters, LineUp& out, std::string& error) {
    // Names are gathered here first, so a bad entry leaves out untouched. Spaces are not trimmed:
    // "robot, human" fails on " human".
    LineUp names;
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(',', from);
        const std::string name = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        int found = -1;
        for (size_t s = 0; s < kSkins.size(); ++s)
            if (name == kSkins[s]) found = static_cast<int>(s);
        if (found < 0) {
            error = "unknown skin \"" + name + "\" (human, robot, bamboo or skeleton)";
            return false;
        }
        names.push_back(found);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    out.clear();
    // Wraps round the list: "robot,human" for 3 fighters gives 1, 0, 1. Surplus names are checked
    // but dropped.
    for (int k = 0; k < fighters; ++k) out.push_back(names[static_cast<size_t>(k) % names.size()]);
    return true;
}

// Wraps any number into 0 to 3, negatives included: 5 gives robot, -1 gives skeleton.
const char* SkinName(int skin) { return kSkins[static_cast<size_t>(((skin % 4) + 4) % 4)]; }

std::string DescribeLineUp(const LineUp& lineUp) {
    std::string s;
    for (int skin : lineUp) {
        if (!s.empty()) s += ' ';
        s += SkinName(skin);
    }
    return s;
}

}  // namespace game
