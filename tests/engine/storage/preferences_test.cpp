// The preferences store: typed values, restarts, torn saves and unreadable files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace fs = std::filesystem;
using engine::Preferences;

namespace {
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("rb_prefs_" + std::to_string(::getpid()) + "_" +
                                            std::to_string(reinterpret_cast<uintptr_t>(this)));
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string file() const { return (path / "prefs.json").string(); }
};
}  // namespace

TEST(Preferences, TypedValuesSurviveARestart) {
    TempDir dir;
    {
        Preferences p(dir.file());
        EXPECT_EQ(p.GetInt("coins", 7), 7);
        p.SetInt("coins", 120);
        p.SetFloat("volume", 0.5f);
        p.SetString("map", "desert");
        p.SetInt("gone", 1);
        p.DeleteKey("gone");
    }
    Preferences p(dir.file());
    EXPECT_EQ(p.GetInt("coins"), 120);
    EXPECT_FLOAT_EQ(p.GetFloat("volume"), 0.5f);
    EXPECT_EQ(p.GetString("map"), "desert");
    EXPECT_FALSE(p.HasKey("gone"));
    // A value read as another type gives the default.
    EXPECT_EQ(p.GetInt("map", -1), -1);
    EXPECT_EQ(p.GetFloat("coins", -1), -1);
}

TEST(Preferences, KilledMidSaveLeavesAReadableFile) {
    TempDir dir;
    { Preferences(dir.file()).SetInt("counter", 0); }
    for (int round = 0; round < 20; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences p(dir.file());
            for (int i = 0;; ++i) {
                p.SetInt("counter", i);
                p.SetString("padding", std::string(static_cast<size_t>(i % 4096), 'x'));
            }
        }
        ::usleep(static_cast<useconds_t>(2000 + round * 700));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        Preferences after(dir.file());
        EXPECT_FALSE(after.keptAside().has_value()) << "round " << round;
        EXPECT_TRUE(after.HasKey("counter")) << "round " << round;
    }
}

TEST(Preferences, UnreadableFileIsKeptAsideAndReportedOnce) {
    TempDir dir;
    { std::ofstream(dir.file()) << "{ not json"; }
    std::vector<std::string> errors;
    auto old = engine::SetLogSink([&](engine::LogLevel l, const std::string& m) {
        if (l == engine::LogLevel::Error) errors.push_back(m);
    });
    Preferences p(dir.file());
    engine::SetLogSink(old);
    ASSERT_TRUE(p.keptAside().has_value());
    EXPECT_TRUE(fs::exists(*p.keptAside()));
    std::ifstream kept(*p.keptAside());
    std::string content((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(content, "{ not json");
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(p.GetInt("coins", 3), 3);
    p.SetInt("coins", 4);
    EXPECT_EQ(Preferences(dir.file()).GetInt("coins"), 4);
}

// A store under a former application folder is carried over once; the old file stays, and a
// store already under the new folder is never overwritten.
TEST(Preferences, AStoreUnderTheFormerFolderIsCarriedOverOnce) {
    TempDir dir;
    const std::string old = (dir.path / "com.example.old" / "preferences.json").string();
    const std::string now = (dir.path / "com.example.new" / "preferences.json").string();
    EXPECT_FALSE(Preferences::CarryOver(old, now)) << "nothing to carry";
    {
        Preferences before(old);
        before.SetInt("coins", 450);
        before.SetInt("TutorialDone", 1);
    }
    EXPECT_TRUE(Preferences::CarryOver(old, now));
    {
        Preferences after(now);
        EXPECT_EQ(after.GetInt("coins"), 450);
        EXPECT_EQ(after.GetInt("TutorialDone"), 1);
        after.SetInt("coins", 10);
    }
    EXPECT_FALSE(Preferences::CarryOver(old, now)) << "only once";
    EXPECT_EQ(Preferences(now).GetInt("coins"), 10) << "the new store is not overwritten";
    EXPECT_EQ(Preferences(old).GetInt("coins"), 450) << "the old store is never lost";
    EXPECT_FALSE(Preferences::CarryOver(now, now));
}
