#pragma once
// Where the weapon tables are read from when the game's start-up has not set them: the data
// folder named by RB_DATA_DIR, else the one the build points at.
#include <cstdlib>
#include <string>

namespace game {

inline std::string WeaponDataFile(const std::string& name) {
    const char* env = std::getenv("RB_DATA_DIR");
    return std::string(env && *env ? env : RB_DATA_DIR) + "/weapons/" + name;
}

}  // namespace game
