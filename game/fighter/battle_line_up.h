#pragma once
// The line-up of the headless battle: the skins of one side's fighters, front to back. Both sides
// field the same line-up, so neither starts stronger. Skin numbers: 0 human, 1 robot, 2 bamboo,
// 3 skeleton.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

using LineUp = std::vector<int>;

// `fighters` skins drawn from `seed`: the same seed always gives the same line-up.
LineUp LineUpFromSeed(uint64_t seed, int fighters);

// A comma-separated list of skin names ("robot,human"), repeated to fill `fighters` places.
// False, with `error` naming the bad entry, on an empty list or an unknown name.
bool ParseLineUp(const std::string& text, int fighters, LineUp& out, std::string& error);

const char* SkinName(int skin);
// "robot human robot"
std::string DescribeLineUp(const LineUp& lineUp);

}  // namespace game
