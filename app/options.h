#pragma once
// Command-line options of the game executable.
#include <cstdint>
#include <optional>
#include <string>

struct AppOptions {
    bool headless = false;
    float seconds = 10;
    bool secondsGiven = false;
    uint64_t seed = 1;
    int fighters = 3;         // per side, in the headless battle
    std::string skins;        // the battle's line-up ("robot,human"); empty: drawn from the seed
    std::string dataDir;      // empty: RB_DATA_DIR, then the build's data folder
    std::string screenshot;   // write the frame at --seconds to this PNG and exit
    std::string inputScript;  // feed the input events of this script file
    int width = 1280;         // the window, or the headless frame, in pixels
    int height = 720;
    bool demo = false;        // open the demo scene instead of the game's start scene
    bool rig = false;         // open the keyboard rig's sandbox instead of the game's start scene
    bool notifications = false;
    bool help = false;
};

// Parses argv; on a bad option returns empty and fills `error`.
std::optional<AppOptions> ParseOptions(int argc, char** argv, std::string& error);
const char* UsageText();
