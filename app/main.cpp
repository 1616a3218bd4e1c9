// The game executable: a window by default, or a headless run that prints its result.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "app/demo_scene.h"
#include "app/options.h"
#include "engine/app/frame_loop.h"
#include "engine/app/sdl_window.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/input/scripted_input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/screen_layer.h"
#include "engine/storage/preferences.h"
#include "game/fighter/scripted_battle.h"
#include "game/core/scene_names.h"
#include "game/game_setup.h"
#include "game/spawning/play_script.h"
#include "game/services/service_setup.h"

namespace {

std::string DataDir(const AppOptions& o) {
    if (!o.dataDir.empty()) return o.dataDir;
    if (const char* env = std::getenv("RB_DATA_DIR"); env && *env) return env;
    return RB_DATA_DIR;
}

// The start scene shows nothing yet when it has no camera and nothing drawn over the world.
bool NothingToDraw() { return !engine::Camera::main() && engine::ScreenLayer::Enabled().empty(); }

// A script's run ends with the same result words as a battle: the match's outcome first.
void PrintSummary(const engine::World& world, const AppOptions& o) {
    game::RunSummary summary = game::Summarize(world);
    for (const std::string& line : summary.lines) std::printf("%s\n", line.c_str());
    if (!o.screenshot.empty()) std::printf("screenshot: %s\n", o.screenshot.c_str());
    std::printf("result: %s %s frames=%llu simulated=%.2fs seed=%llu\n", summary.match.c_str(),
                summary.result.c_str(), static_cast<unsigned long long>(world.clock().frameCount),
                world.clock().unscaledTime, static_cast<unsigned long long>(o.seed));
}

// The headless battle: the same line-up on both sides, from the battle button to the result.
int RunBattle(engine::World& world, const AppOptions& o) {
    game::LineUp lineUp = game::LineUpFromSeed(o.seed, o.fighters);
    std::string error;
    if (!o.skins.empty() && !game::ParseLineUp(o.skins, o.fighters, lineUp, error)) {
        std::fprintf(stderr, "game: --skins: %s\n", error.c_str());
        return 2;
    }
    // A field of its own: the start scene's panel would move on to the home screen mid-fight.
    world.RegisterScene("Battle", [](engine::World&) {});
    world.LoadSceneNow("Battle");
    float limit = o.secondsGiven ? o.seconds : 240.0f;
    game::MatchResult r = game::RunScriptedBattle(world, o.seed, lineUp, limit);
    std::printf("battle: %d against %d, seed %llu, each side: %s\n", o.fighters, o.fighters,
                static_cast<unsigned long long>(o.seed), game::DescribeLineUp(lineUp).c_str());
    std::printf("%s\n", game::FormatBattleResult(r).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "game: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (options->help) {
        std::printf("%s", UsageText());
        return 0;
    }
    try {
        engine::Platform& platform = engine::Platform::Current();
        const std::string prefsPath = engine::Preferences::DefaultPath(platform.applicationIdentifier);
        for (const std::string& former : platform.formerIdentifiers)
            if (engine::Preferences::CarryOver(engine::Preferences::DefaultPath(former), prefsPath)) break;
        engine::Preferences prefs(prefsPath);
        engine::Preferences::SetCurrent(&prefs);
        if (options->notifications) {
            for (const std::string& line : game::ListPlannedNotifications()) std::printf("%s\n", line.c_str());
            return 0;
        }

        // Scenes built before the run starts already lay out for the frame they will be drawn in.
        engine::Screen::SetSize(options->width, options->height);
        engine::World world;
        world.random().Seed(options->seed);
        game::SetUpGame(world, DataDir(*options));

        const bool battle = options->headless && options->inputScript.empty() && options->screenshot.empty() &&
                            !options->demo && !options->rig;
        if (battle) return RunBattle(world, *options);
        // A play script describes a match, so it starts on the free-play field unless it asks
        // for the home screen; everything else opens on the start-up panel, which leads there.
        game::PlayScript script(world);
        if (!options->inputScript.empty()) script.LoadPlayFile(options->inputScript);
        if (options->rig) world.LoadSceneNow(game::kRigScene);
        else if (!options->demo && !options->inputScript.empty())
            world.LoadSceneNow(script.start == game::PlayScript::Start::Home      ? game::kHomeScene
                               : script.start == game::PlayScript::Start::Endless ? game::kEndlessScene
                                                                                  : game::kGameplayScene);

        std::unique_ptr<engine::SdlWindow> window;
        if (!options->headless) {
            window = engine::SdlWindow::Open(
                {.title = "Flopfield Fray", .width = options->width, .height = options->height}, error);
            if (!window) std::fprintf(stderr, "game: no window (%s); running headless\n", error.c_str());
        }
        if (window) {
            // A script's taps were written for the match alone: an advert over it would take them.
            if (options->inputScript.empty()) game::ShowAdvertsOnScreen(world);
            window->onPause = [&world](bool paused) { world.ApplicationPaused(paused); };
            window->onFocus = [&world](bool focused) { world.ApplicationFocused(focused); };
        }
        // Something to look at while the game's own start scene draws nothing.
        const bool shows = window || !options->screenshot.empty();
        if (options->demo || (shows && NothingToDraw())) {
            app::RegisterDemoScene(world);
            world.LoadSceneNow(app::kDemoSceneName);
        }

        engine::RunSettings run;
        run.seconds = options->seconds;
        run.screenshot = options->screenshot;
        run.width = options->width;
        run.height = options->height;
        if (!options->inputScript.empty()) run.systems.push_back(&script);
        bool ok;
        if (window) {
            run.windowSeconds = options->secondsGiven ? options->seconds : -1;
            ok = engine::RunWindow(world, *window, run);
        } else {
            ok = engine::RunHeadless(world, run);
        }
        PrintSummary(world, *options);
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game: %s\n", e.what());
        return 1;
    }
}
