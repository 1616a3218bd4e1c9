#pragma once
// Runs a world's frames on a backend. Headless: frames of a fixed step as fast as they go, with
// nothing drawn except, when asked, the last frame into an off-screen image saved as a PNG.
// Window: real time until the window closes, at most 60 frames a second where presenting does
// not wait for the display, each frame shown unless it is the same as the last; with a
// screenshot asked, fixed steps up to the given time instead, so the saved frame is the same as
// headless.
#include <string>
#include <vector>

namespace engine {

class World;
class WorldSystem;
class SdlWindow;

struct RunSettings {
    double seconds = 10;     // simulated time to run (headless, or up to the screenshot)
    float step = 1.0f / 60;  // frame length of simulated runs
    std::string screenshot;  // PNG written at `seconds`; empty for none
    int width = 1280;        // off-screen image size headless
    int height = 720;
    double windowSeconds = -1;  // a window closes by itself after this much real time (< 0: never)
    std::vector<WorldSystem*> systems;  // plugged in for the run (input scripts)
};

// Returns false when a screenshot was asked and could not be written.
bool RunHeadless(World& world, const RunSettings& settings);
bool RunWindow(World& world, SdlWindow& window, const RunSettings& settings);

}  // namespace engine
