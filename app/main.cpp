// The game executable: a window by default, or a headless run that prints its result.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/options.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "game/game_setup.h"

namespace {

std::string DataDir(const AppOptions& o) {
    if (!o.dataDir.empty()) return o.dataDir;
    if (const char* env = std::getenv("RB_DATA_DIR"); env && *env) return env;
    return RB_DATA_DIR;
}

int RunHeadless(engine::World& world, const AppOptions& o) {
    const float dt = 1.0f / 60.0f;
    world.Advance(o.seconds, dt);
    game::RunSummary summary = game::Summarize(world);
    for (const std::string& line : summary.lines) std::printf("%s\n", line.c_str());
    std::printf("result: %s frames=%llu simulated=%.2fs seed=%llu\n", summary.result.c_str(),
                static_cast<unsigned long long>(world.clock().frameCount), world.clock().unscaledTime,
                static_cast<unsigned long long>(o.seed));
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
        engine::Preferences prefs(engine::Preferences::DefaultPath(platform.applicationIdentifier));
        engine::Preferences::SetCurrent(&prefs);

        engine::World world;
        world.random().Seed(options->seed);
        game::SetUpGame(world, DataDir(*options));
        // The window backend is not built yet: every run is headless for now.
        return RunHeadless(world, *options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game: %s\n", e.what());
        return 1;
    }
}
