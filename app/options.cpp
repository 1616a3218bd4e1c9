/*
 * Turns the command line into AppOptions in one pass from left to right. Plain flags are handled
 * in ParseOptions itself, while options with a value are found in a table whose readers check and
 * store it. The first bad argument ends the parse with a message built from the table's wording.
 * When an option is repeated, the later value replaces the earlier one.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>

#include "game/fighter/battle_line_up.h"

namespace {

// Accepts the text only if the number uses all of it. "12x" stops at the x and is refused, though
// out already holds 12 by then; empty or overflowing text leaves out as it was. A leading space or
// plus sign is refused too, and so is a minus for an unsigned type such as the seed.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// A run longer than a day of simulated time is no test and no play session: a script run given
// it would never end. "inf" and "nan" read as numbers, and are refused with it.
constexpr float kMaxSeconds = 24 * 60 * 60;

// Both ends are allowed: 0 and 86400 pass, 86401 doesn't.
bool ReadSeconds(const std::string& text, float& out) {
    return ParseNumber(text, out) && std::isfinite(out) && out >= 0 && out <= kMaxSeconds;
}

// An option that takes a value: its reader returns false on a bad value.
struct ValueOption {
    // Compared with the whole argument, dashes included, so "--seed=5" matches nothing; the value
    // must be the next argument.
    const char* name;
    // A noun phrase, as it has to read well after both "needs" and "takes".
    const char* expects;
    std::function<bool(AppOptions&, const std::string&)> read;
};

// Readers often store first and test afterwards, so a refused value may remain in the options;
// ParseOptions then returns none of them. In --seconds the single = is an assignment: it records
// that the user gave a time, and only once the value has passed.
const ValueOption kValueOptions[] = {
    {"--seconds", "a number of seconds from 0 to 86400 (a day)",
     [](AppOptions& o, const std::string& v) { return ReadSeconds(v, o.seconds) && (o.secondsGiven = true); }},
    {"--seed", "a whole number", [](AppOptions& o, const std::string& v) { return ParseNumber(v, o.seed); }},
    {"--fighters", "a whole number from 1 to 15",
     [](AppOptions& o, const std::string& v) { return ParseNumber(v, o.fighters) && o.fighters >= 1 && o.fighters <= 15; }},
    {"--skins", "a list of skins such as human,robot",
     [](AppOptions& o, const std::string& v) {
         // A scratch line-up, used just to check the names. The text is what gets stored, because
         // --fighters may still follow and change the count.
         game::LineUp names;
         std::string error;
         return game::ParseLineUp(v, 1, names, error) && !(o.skins = v).empty();
     }},
    {"--data", "a folder", [](AppOptions& o, const std::string& v) { return !(o.dataDir = v).empty(); }},
    {"--screenshot", "a file name", [](AppOptions& o, const std::string& v) { return !(o.screenshot = v).empty(); }},
    {"--input", "a script file", [](AppOptions& o, const std::string& v) { return !(o.inputScript = v).empty(); }},
    {"--script", "a script file", [](AppOptions& o, const std::string& v) { return !(o.inputScript = v).empty(); }},
    {"--size", "a size WIDTHxHEIGHT from 200x200 to 8192x8192",
     [](AppOptions& o, const std::string& v) {
         // "1280x720" splits at index 4 into "1280" and "720". The npos test must come first,
         // since npos + 1 wraps to 0 and would read the whole text as the height.
         const size_t x = v.find('x');
         return x != std::string::npos && ParseNumber(v.substr(0, x), o.width) &&
                ParseNumber(v.substr(x + 1), o.height) && o.width >= 200 && o.height >= 200 && o.width <= 8192 &&
                o.height <= 8192;
     }},
};

}  // namespace

// The defaults quoted here are typed by hand and have to follow AppOptions.
const char* UsageText() {
    return "usage: game [--headless] [--seconds N] [--seed N] [--fighters N] [--skins LIST] [--data DIR]\n"
           "            [--screenshot FILE.png] [--script SCRIPT.json] [--size WxH] [--demo] [--rig]\n"
           "            [--notifications]\n"
           "  --headless        run with no display: a bare-hand battle to its end, or the start\n"
           "                    scene driven by --script; prints what happened, then one line\n"
           "                    result: winner=left|right|draw|none match_seconds=S left=N right=N\n"
           "  --seconds N       simulated seconds to run, at most 86400 (a battle's time limit;\n"
           "                    default 10 for a script, 240 for a battle); with a window, close\n"
           "                    it after N seconds\n"
           "  --seed N          seed of the random source (default 1)\n"
           "  --fighters N      fighters per side in the headless battle (default 3)\n"
           "  --skins LIST      the battle's line-up, the same on both sides: skins from human,\n"
           "                    robot, bamboo, skeleton, repeated to fill (default: drawn from the seed)\n"
           "  --data DIR        folder of the game's data files\n"
           "  --screenshot F    save the frame at --seconds as a PNG and exit\n"
           "  --script F        play the input events of a script (taps, drags, keys); --input too\n"
           "  --size WxH        the window's size, or the headless frame's (default 1280x720)\n"
           "  --demo            show the drawing test scene\n"
           "  --rig             open the keyboard rig: a dummy that walks, mirrors, grips a rifle or an\n"
           "                    axe and attacks from the keys (see the README)\n"
           "  --notifications   list the planned local notifications and exit\n";
}

std::optional<AppOptions> ParseOptions(int argc, char** argv, std::string& error) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad option later in the line still gives an error
            // instead of the help.
            o.help = true;
        } else if (arg == "--demo") {
            o.demo = true;
        } else if (arg == "--rig") {
            o.rig = true;
        } else if (arg == "--notifications") {
            o.notifications = true;
        } else {
            const ValueOption* opt = nullptr;
            for (const ValueOption& v : kValueOptions)
                if (arg == v.name) opt = &v;
            if (!opt) {
                error = "unknown option \"" + arg + "\"";
                return std::nullopt;
            }
            // Whatever comes next is taken as the value, even with dashes: "--seed --demo" fails
            // as not a whole number.
            if (i + 1 >= argc) {
                error = arg + " needs " + opt->expects;
                return std::nullopt;
            }
            std::string value = argv[++i];
            if (!opt->read(o, value)) {
                error = arg + " takes " + opt->expects + ", not \"" + value + "\"";
                return std::nullopt;
            }
        }
    }
    return o;
}
