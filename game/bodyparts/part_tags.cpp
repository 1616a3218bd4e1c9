/*
 * Builds the tag texts of both sides from fixed words plus a side letter and hands out references
 * to them.
 */
#include "game/bodyparts/part_tags.h"

namespace game {

namespace {
// Filled by position: the order must match SideTags' declaration, and since all fields are strings
// a swap would still compile.
SideTags Side(const std::string& s) {
    return {"Gun" + s,         "Stab" + s,        "Armor" + s,        "Shield" + s,        "HeadItem" + s,
            "Bomb" + s,        "Pet" + s,         "GunTaken" + s,     "StabTaken" + s,     "ArmorTaken" + s,
            "ShieldTaken" + s, "HeadItemTaken" + s,   "BombTaken" + s,    "PetTaken" + s,      "Blow" + s,
            "Kick" + s};
}
}  // namespace

const SideTags& PartTags::For(bool left) {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const SideTags l = Side("L"), r = Side("R");
    return left ? l : r;
}

const std::string& PartTags::Kill() {
    static const std::string t = "KillZone";
    return t;
}

const std::string& PartTags::Ground() {
    static const std::string t = "Ground";
    return t;
}

}  // namespace game
