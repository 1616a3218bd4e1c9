// The game from process start to its first frame drawn, headless: the executable run as a
// player's machine would start it, with the frame at 0 s written as a screenshot (so the time
// includes writing it and the exit, a little more than the start itself). Preferences go to a
// folder of its own. One line: the best of a few runs, in seconds of wall-clock time.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRuns = 5;

// Seconds from spawning the game to its exit; negative when it failed.
double RunOnce(const std::filesystem::path& folder) {
    const std::string shot = (folder / "first_frame.png").string();
    std::vector<std::string> args{RB_GAME_PATH, "--headless", "--seconds", "0", "--screenshot", shot};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", 0, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", 0, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::filesystem::exists(shot) ? seconds : -1;
}

}  // namespace

int main() {
    std::random_device rd;
    const auto folder = std::filesystem::temp_directory_path() / ("rb_bench_start_" + std::to_string(rd()));
    std::filesystem::create_directories(folder);
    setenv("RB_PREFS_FILE", (folder / "preferences.json").c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    double best = 1e30;
    for (int i = 0; i < kRuns; ++i) {
        const double s = RunOnce(folder);
        if (s < 0) {
            std::fprintf(stderr, "bench_startup: %s did not start and draw its first frame\n", RB_GAME_PATH);
            return 1;
        }
        best = std::min(best, s);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::printf("startup_s=%.3f\n", best);
    return 0;
}
