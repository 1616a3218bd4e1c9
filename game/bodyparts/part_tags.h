#pragma once
// Tag texts by which a body part recognises what touches it. Most exist once per side: a part
// takes only its own side's free items and, once it hands one to its fighter, writes the side's
// taken tag on it so that no search or part offers it again. The blow tags are named after the
// side they hurt: a right fighter's fists carry "BlowL".
#include <string>

namespace game {

struct SideTags {
    // Free items of this side.
    std::string ranged, stabbing, armor, shield, headItem, bomb, pet;
    // The same items once taken.
    std::string rangedTaken, stabbingTaken, armorTaken, shieldTaken, headItemTaken, bombTaken, petTaken;
    // Touch damage to this side's parts: 30 with push 5000, and 50 with push 1000.
    std::string blow, kick;
};

struct PartTags {
    static const SideTags& For(bool left);
    static const std::string& Kill();    // kill zones: the fighter dies and is removed at once
    static const std::string& Ground();  // the first touch of each part plays its landing sound
};

}  // namespace game
