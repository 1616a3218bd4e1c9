// What the game's window costs the processor on a machine without a graphics card: the game run
// in a window on a virtual display (Xvfb, started here when it is installed; else the display
// of DISPLAY), 10 s of the idle home screen and 10 s of the armed benchmark battle in full
// swing. One line, in cores: CPU seconds of the game's process and all its threads per second
// of wall-clock time, the best of a few runs each.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/battle/battle_script.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 2;
constexpr double kMeasured = 10;  // seconds of wall-clock time measured
constexpr int kPerSide = 15;
constexpr double kSwing = 1.0;  // seconds after the battle button before measuring

pid_t Spawn(std::vector<std::string> args, const std::vector<std::string>& env, bool quiet) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> vars(env);
    for (char** e = environ; *e; ++e) vars.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (quiet) {
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", 0, 0);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", 0, 0);
    }
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    return spawned == 0 ? pid : -1;
}

// CPU seconds a running process and its threads have used so far; empty once it is gone.
std::optional<double> CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');  // the command name may hold spaces
    if (close == std::string::npos) return std::nullopt;
    std::vector<std::string> fields;
    size_t at = close + 2;
    while (at < text.size()) {
        const size_t end = text.find(' ', at);
        fields.push_back(text.substr(at, end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    // After the name: state is field 3 of stat, utime 14, stime 15.
    if (fields.size() < 13) return std::nullopt;
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return (std::stod(fields[11]) + std::stod(fields[12])) / ticks;
}

bool Installed(const char* program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (size_t at = 0; at <= dirs.size();) {
        const size_t end = std::min(dirs.find(':', at), dirs.size());
        if (access((dirs.substr(at, end - at) + "/" + program).c_str(), X_OK) == 0) return true;
        at = end + 1;
    }
    return false;
}

// A virtual display of our own, gone with this object.
class VirtualDisplay {
public:
    bool Start() {
        for (int n = 90; n < 140; ++n) {
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
                fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            pid_ = Spawn({"Xvfb", ":" + std::to_string(n), "-screen", "0", "1280x720x24", "-nolisten", "tcp"},
                         {}, true);
            if (pid_ < 0) return false;
            for (int wait = 0; wait < 100; ++wait) {
                if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) {
                    name_ = ":" + std::to_string(n);
                    return true;
                }
                if (waitpid(pid_, nullptr, WNOHANG) == pid_) break;  // the number was taken after all
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            Stop();
        }
        return false;
    }
    ~VirtualDisplay() { Stop(); }
    const std::string& name() const { return name_; }

private:
    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }
    pid_t pid_ = -1;
    std::string name_;
};

// Cores the game uses over kMeasured seconds from `from` seconds after its start, in a window
// on `display`, playing `script`; negative when it did not run.
double Cores(const std::string& display, const fs::path& folder, const fs::path& script, double from) {
    fs::remove(folder / "preferences.json");
    const double seconds = from + kMeasured + 2;
    const pid_t pid = Spawn({RB_GAME_PATH, "--script", script.string(), "--seconds", std::to_string(seconds),
                             "--size", "1280x720"},
                            {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                             "RB_PREFS_FILE=" + (folder / "preferences.json").string()},
                            true);
    if (pid < 0) return -1;
    std::this_thread::sleep_for(std::chrono::duration<double>(from));
    const auto start = std::chrono::steady_clock::now();
    const std::optional<double> before = CpuSeconds(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(kMeasured));
    const std::optional<double> after = CpuSeconds(pid);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int status = 0;
    waitpid(pid, &status, 0);
    if (!before || !after || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return (*after - *before) / wall;
}

double Best(const std::string& display, const fs::path& folder, const fs::path& script, double from) {
    double best = 1e30;
    for (int i = 0; i < kRuns; ++i) {
        const double c = Cores(display, folder, script, from);
        if (c < 0) return -1;
        best = std::min(best, c);
    }
    return best;
}

void Write(const fs::path& path, const nlohmann::json& j) {
    std::ofstream(path) << j.dump(1);
}

}  // namespace

int main() {
    VirtualDisplay own;
    std::string display;
    if (Installed("Xvfb") && own.Start())
        display = own.name();
    else if (const char* d = std::getenv("DISPLAY"); d && *d)
        display = d;
    if (display.empty()) {
        std::fprintf(stderr,
                     "bench_window: no display to open a window on (install Debian's xvfb); skipped\n");
        return 0;
    }
    std::random_device rd;
    const fs::path folder = fs::temp_directory_path() / ("rb_bench_window_" + std::to_string(rd()));
    fs::create_directories(folder);
    double battleAt = 0;
    Write(folder / "home.json",
          {{"start", "home"}, {"tutorialDone", true}, {"events", nlohmann::json::array()}});
    Write(folder / "battle.json", bench::BattleScript(kPerSide, battleAt));
    const double idle = Best(display, folder, folder / "home.json", 3);
    const double battle = Best(display, folder, folder / "battle.json", battleAt + kSwing);
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (idle < 0 || battle < 0) {
        std::fprintf(stderr, "bench_window: %s did not run in a window on display %s\n", RB_GAME_PATH,
                     display.c_str());
        return 1;
    }
    std::printf("window_cpu_idle=%.3f window_cpu_battle=%.3f\n", idle, battle);
    return 0;
}
