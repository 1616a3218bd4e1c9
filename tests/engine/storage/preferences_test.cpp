// The preferences store: typed values, restarts, torn saves and unreadable files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "support/log_capture.h"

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

// Each save writes a temporary file of a fresh name: whatever an earlier run left at one never
// blocks a save, and stores of parallel runs sharing the folder never write into one file.
TEST(Preferences, NoLeftoverAndNoParallelRunBlocksOrTearsASave) {
    TempDir dir;
    fs::create_directory(dir.file() + ".tmp");
    ASSERT_EQ(::mkfifo((dir.file() + ".tmp.000000").c_str(), 0600), 0);
    {
        Preferences p(dir.file());
        EXPECT_TRUE(p.Save());
        p.SetInt("coins", 4);
    }
    EXPECT_EQ(Preferences(dir.file()).GetInt("coins"), 4);

    std::vector<pid_t> children;
    for (int k = 0; k < 6; ++k) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences p(dir.file());
            for (int i = 0; i < 150; ++i) p.SetInt("run" + std::to_string(k), i);
            ::_exit(p.keptAside() ? 1 : 0);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a run found the file torn";
    }
    Preferences after(dir.file());
    EXPECT_FALSE(after.keptAside().has_value());
    int temporaries = 0;
    for (const auto& e : fs::directory_iterator(dir.path))
        temporaries += e.path().filename().string().rfind("prefs.json.tmp.", 0) == 0;
    EXPECT_EQ(temporaries, 1) << "only the FIFO left before; every save took its own file away";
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

// Whatever the store cannot have written is set aside whole, reported once, and the store starts
// empty: the next save writes a small file of its own in its place.
TEST(Preferences, AFileTheStoreNeverWroteIsSetAsideAtOnce) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        std::string message;  // after "preferences file <path> "
    };
    const Case cases[] = {
        // Opening a FIFO for reading would wait for a writer forever.
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "is not a regular file"},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "is not a regular file"},
        {"a device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, "is not a regular file"},
        // Written back with an indent per level, this grew a hundredfold; dumping it ran out of stack.
        {"a list nested 100000 deep",
         [](const std::string& p) { std::ofstream(p) << R"({"a": )" << std::string(100000, '[') << std::string(100000, ']') << "}"; },
         "cannot be read: a[0][0][0][0][0][0][0][0][0]...: lists and objects nested more than 64 deep"},
        {"a list under a key", [](const std::string& p) { std::ofstream(p) << R"({"coins": 4, "a": [1]})"; },
         "holds a list under \"a\", which the store never writes"},
        {"an object under a key", [](const std::string& p) { std::ofstream(p) << R"({"a": {"b": 1}})"; },
         "holds an object under \"a\", which the store never writes"},
        // Rewritten whole at every change, such a file made each setting take seconds.
        {"a file larger than any store",
         [](const std::string& p) { std::ofstream(p) << R"({"p": ")" << std::string(Preferences::kMaxFileBytes, 'x') << "\"}"; },
         "is larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        c.make(dir.file());
        testing_support::LogCapture log;
        Preferences p(dir.file());
        ASSERT_TRUE(p.keptAside().has_value());
        EXPECT_EQ(log.Count("preferences file " + dir.file() + " " + c.message + "; kept as"), 1) << log.All();
        EXPECT_EQ(p.GetInt("coins", 3), 3);
        p.SetInt("coins", 4);
        EXPECT_EQ(Preferences(dir.file()).GetInt("coins"), 4) << "saved as a plain file in its place";
        EXPECT_LT(fs::file_size(dir.file()), 100u);
    }
}

TEST(Preferences, AStoredNumberBeyondItsTypeReadsAsTheDefaultReportedOnce) {
    TempDir dir;
    {
        std::ofstream(dir.file()) << R"({"coins": 3000000000, "debt": -3000000000, "huge": 18446744073709551615,
                                         "volume": 1e39, "level": 12})";
    }
    testing_support::LogCapture log;
    Preferences p(dir.file());
    EXPECT_FALSE(p.keptAside().has_value()) << "the file itself is fine";
    EXPECT_EQ(p.GetInt("coins", 7), 7) << "never wrapped to a negative balance";
    EXPECT_EQ(p.GetInt("coins", 7), 7);
    EXPECT_EQ(p.GetInt("debt", 0), 0);
    EXPECT_EQ(p.GetInt("huge", 0), 0);
    EXPECT_FLOAT_EQ(p.GetFloat("volume", 0.5f), 0.5f) << "beyond a float: no infinity";
    EXPECT_DOUBLE_EQ(p.GetDouble("volume"), 1e39) << "a double holds it";
    EXPECT_EQ(p.GetInt("level"), 12);
    EXPECT_EQ(log.Count("preferences: \"coins\" is unreadable (expected a whole number from -2147483648 to "
                        "2147483647, got 3000000000); using the default"),
              1)
        << log.All();
    EXPECT_EQ(log.Count("is unreadable"), 4) << log.All();
}

// JSON has no infinity or NaN: stored, either would come back as null and the next start would
// set the whole store aside, progress and all.
TEST(Preferences, ANumberThatIsNotFiniteIsNotStoredAndTheStoreStaysReadable) {
    TempDir dir;
    testing_support::LogCapture log;
    {
        Preferences p(dir.file());
        p.SetInt("coins", 120);
        p.SetFloat("volume", 0.5f);
        p.SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
        p.SetDouble("zoom", std::numeric_limits<double>::infinity());
        EXPECT_FLOAT_EQ(p.GetFloat("volume"), 0.5f);
        EXPECT_FALSE(p.HasKey("zoom"));
    }
    Preferences p(dir.file());
    EXPECT_FALSE(p.keptAside().has_value()) << log.All();
    EXPECT_EQ(p.GetInt("coins"), 120);
    EXPECT_FLOAT_EQ(p.GetFloat("volume"), 0.5f);
    EXPECT_EQ(log.Count("is no finite number"), 2) << log.All();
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
