#include "app/options.h"

#include <charconv>
#include <cstring>

namespace {
template <class T>
bool ParseNumber(const char* text, T& out) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

const char* UsageText() {
    return "usage: game [--headless] [--seconds N] [--seed N] [--data DIR] [--screenshot FILE.png]\n"
           "            [--input SCRIPT.json] [--demo]\n"
           "  --headless        run with no display and print what happened\n"
           "  --seconds N       simulated seconds to run headless (default 10); with a window,\n"
           "                    close it after N seconds\n"
           "  --seed N          seed of the random source (default 1)\n"
           "  --data DIR        folder of the game's data files\n"
           "  --screenshot F    save the frame at --seconds as a PNG and exit\n"
           "  --input F         play the input events of a script (taps, drags, keys)\n"
           "  --demo            show the demo scene (also shown when the game draws nothing)\n";
}

std::optional<AppOptions> ParseOptions(int argc, char** argv, std::string& error) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--seconds") {
            const char* v = value("--seconds");
            if (!v) return std::nullopt;
            if (!ParseNumber(v, o.seconds) || o.seconds < 0) {
                error = "--seconds takes a number of seconds, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            o.secondsGiven = true;
        } else if (arg == "--seed") {
            const char* v = value("--seed");
            if (!v) return std::nullopt;
            if (!ParseNumber(v, o.seed)) {
                error = "--seed takes a whole number, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
        } else if (arg == "--data") {
            const char* v = value("--data");
            if (!v) return std::nullopt;
            o.dataDir = v;
        } else if (arg == "--screenshot") {
            const char* v = value("--screenshot");
            if (!v) return std::nullopt;
            o.screenshot = v;
        } else if (arg == "--input") {
            const char* v = value("--input");
            if (!v) return std::nullopt;
            o.inputScript = v;
        } else if (arg == "--demo") {
            o.demo = true;
        } else {
            error = "unknown option \"" + arg + "\"";
            return std::nullopt;
        }
    }
    return o;
}
