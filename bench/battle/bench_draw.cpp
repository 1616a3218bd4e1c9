// Drawing the armed free-play battle, 15 a side, in full swing: fighters, guns, shots, wounds,
// the bar and the labels, by SDL's software renderer into an off-screen image, as a machine
// without graphics acceleration draws the window. One line per frame size: the CPU cost of
// a drawn frame, all rasterising done. Then one line for the game's own part of a
// frame at 1280 × 720: walking the renderers and building the geometry, nothing rasterised.
// The world steps between drawn frames, untimed; each figure is the best of a few runs of the
// same battle.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "bench/battle/armed_battle.h"
#include "bench/cpu_clock.h"
#include "engine/core/log.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"

namespace {

constexpr int kRuns = 3;
constexpr int kPerSide = 15;
constexpr double kSwing = 2.0;  // seconds after the battle button that drawing starts
constexpr int kFrames = 120;

// Milliseconds per frame of `draw` over kFrames frames of the battle in full swing.
double MsPerFrame(bench::ArmedBattle& battle, const std::function<void()>& draw) {
    battle.RunUntil(battle.battleAt() + kSwing);
    double spent = 0;
    for (int f = 0; f < kFrames; ++f) {
        battle.Frame();
        const double start = bench::ThreadSeconds();
        draw();
        spent += (bench::ThreadSeconds() - start) * 1000;
    }
    return spent / kFrames;
}

double DrawnMs(int width, int height) {
    bench::ArmedBattle battle(kPerSide, 1, width, height);
    engine::OffscreenTarget target(width, height);
    engine::Painter painter(target.renderer(), target.surface());
    engine::RenderSystem render(battle.world(), painter);
    return MsPerFrame(battle, [&] {
        render.DrawFrame();
        SDL_RenderFlush(target.renderer());
    });
}

double BuiltMs(int width, int height) {
    bench::ArmedBattle battle(kPerSide, 1, width, height);
    engine::Painter painter(width, height);
    engine::RenderSystem render(battle.world(), painter);
    return MsPerFrame(battle, [&] { render.DrawFrame(); });
}

double Best(const std::function<double()>& run) {
    double best = 1e30;
    for (int i = 0; i < kRuns; ++i) best = std::min(best, run());
    return best;
}

}  // namespace

// With an argument, only the line it names: "1280x720", "1920x1080" or "build".
int main(int argc, char** argv) {
    engine::SetMinLogLevel(engine::LogLevel::Error);
    const std::string only = argc > 1 ? argv[1] : "";
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        if (!only.empty() && only != size) continue;
        std::printf("draw_ms_per_frame=%.3f size=%s\n", Best([w, h] { return DrawnMs(w, h); }), size.c_str());
        std::fflush(stdout);
    }
    if (only.empty() || only == "build")
        std::printf("draw_build_ms_per_frame=%.3f size=1280x720\n", Best([] { return BuiltMs(1280, 720); }));
    return 0;
}
