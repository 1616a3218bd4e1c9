/*
 * Drives a World through a run, in simulated steps or against the real clock. Both entry points
 * build their systems as locals and plug them in through a scope guard, so the world has them only
 * until the function returns. Simulated runs share one stepping helper; the real-time loop pumps
 * events, waits out the frame period, advances the world and then presents.
 */
#include "engine/app/frame_loop.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/app/sdl_window.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

// Plugs systems in for the length of a run.
class Plugged {
public:
    Plugged(World& world, std::vector<WorldSystem*> systems) : world_(world), systems_(std::move(systems)) {
        for (WorldSystem* s : systems_) world_.AddSystem(s);
    }
    ~Plugged() {
        for (WorldSystem* s : systems_) world_.RemoveSystem(s);
    }

private:
    World& world_;
    std::vector<WorldSystem*> systems_;
};

// The target is a reading of the world's clock, not a duration. The half step rounds to the
// nearest frame and absorbs float drift: from 0 with a step of 0.25, a target of 1.1 stops after 4
// frames (1.125 is past it), while 1.2 takes a fifth.
void AdvanceTo(World& world, double seconds, float step, const std::function<bool()>& afterFrame = {}) {
    while (world.clock().unscaledTime + step * 0.5 < seconds) {
        world.Frame(step);
        if (afterFrame && !afterFrame()) return;
    }
}

}  // namespace

bool RunHeadless(World& world, const RunSettings& s) {
    Screen::SetSize(s.width, s.height);
    AudioSystem audio(world);
    std::vector<WorldSystem*> systems = s.systems;
    systems.push_back(&audio);
    // Declared after the audio system, so it is destroyed first and unplugs that system while it
    // still exists.
    Plugged plugged(world, systems);
    AdvanceTo(world, s.seconds, s.step);
    if (s.screenshot.empty()) return true;
    OffscreenTarget target(s.width, s.height);
    Painter painter(target.renderer(), target.surface());
    RenderSystem render(world, painter);
    render.DrawFrame();
    return target.SavePng(s.screenshot);
}

bool RunWindow(World& world, SdlWindow& window, const RunSettings& s) {
    std::string error;
    std::unique_ptr<AudioBackend> device = SdlAudioBackend::Open(error);
    if (!device) LogWarning("no sound: ", error);
    AudioSystem audio(world, std::move(device));
    RenderSystem render(world, window.painter());
    std::vector<WorldSystem*> systems = s.systems;
    systems.push_back(&audio);
    systems.push_back(&render);
    Plugged plugged(world, systems);

    if (!s.screenshot.empty()) {
        AdvanceTo(world, s.seconds, s.step, [&] {
            window.Present();
            return window.PumpEvents();
        });
        // Drawn afresh because presenting can leave the back buffer undefined, and because the
        // loop may have run no frame.
        render.DrawFrame();
        const bool ok = window.SaveScreenshot(s.screenshot);
        window.Present();
        return ok;
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Without vsync the loop keeps to the display's usual 60 frames a second itself: drawing
    // more often only costs the processor (all of it, without a graphics card).
    const double period = window.vsync() ? 1.0 / 240 : 1.0 / 60;
    while (window.PumpEvents()) {
        Uint64 now = SDL_GetPerformanceCounter();
        while ((now - last) / frequency < period) {
            const double wait = period - (now - last) / frequency;
            // Sleeps whole milliseconds and rechecks: 10.2 ms left sleeps 9, then 1 at a time. The
            // minimum of 1 keeps the loop from spinning.
            SDL_Delay(static_cast<Uint32>(std::max(1.0, wait * 1000 - 0.5)));
            now = SDL_GetPerformanceCounter();
        }
        // A stalled frame (a dragged window) counts as a short one rather than a leap.
        const float dt = static_cast<float>(std::clamp((now - last) / frequency, 0.0, 0.1));
        // Takes the full real time, so whatever the clamp cut off is dropped and not caught up
        // later.
        last = now;
        world.Frame(dt);
        window.Present();
        if (s.windowSeconds >= 0 && (now - start) / frequency >= s.windowSeconds) break;
    }
    return true;
}

}  // namespace engine
