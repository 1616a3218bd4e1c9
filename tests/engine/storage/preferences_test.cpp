// The preferences store: typed values, restarts, torn saves, unreadable files, its size limit,
// processes sharing it and what killed saves leave.
#include <fcntl.h>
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
#include "support/temp_folder.h"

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
// blocks a save, and stores of parallel runs sharing the folder never write into one file, nor
// undo each other's keys.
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
    // Each save merged its own key into the file as it stood: no run undid another's.
    EXPECT_EQ(after.GetInt("coins"), 4);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(after.GetInt("run" + std::to_string(k), -1), 149) << "run " << k;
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

namespace {
std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// `head` then a text under "p" as long as it takes to make the file `bytes` long.
std::string PaddedTo(size_t bytes, const std::string& head) {
    return head + R"("p":")" + std::string(bytes - head.size() - 7, 'x') + "\"}";
}
}  // namespace

// A file at the size limit is read; a save never writes one the next start would refuse. It is
// written indented while that fits, else without the indent; when even that passes the limit
// (numbers that print longer than they were written) the save is refused and the file as it
// was stays, coins and levels with it.
TEST(Preferences, AStoreAtItsSizeLimitIsNeverRewrittenPastIt) {
    const size_t limit = Preferences::kMaxFileBytes;
    std::string manyKeys = R"({"coins":250,"level":4,)";
    for (int i = 0; manyKeys.size() < limit / 2; ++i) manyKeys += "\"k" + std::to_string(i) + "\":0,";
    std::string longNumbers = R"({"coins":250,"level":4,)";
    for (int i = 0; i < 100; ++i) longNumbers += "\"n" + std::to_string(i) + "\":1e14,";
    nlohmann::json indented = {{"coins", 250}, {"level", 4}, {"p", ""}};
    indented["p"] = std::string(limit - indented.dump(2).size(), 'x');
    struct Case {
        const char* what;
        std::string text;
        bool saved;  // whether the new coins and level reach the file
    };
    const Case cases[] = {
        // Indented, this one was rewritten 30 bytes larger and set aside at the next start.
        {"one long text", PaddedTo(limit, R"({"coins":250,"level":4,)"), true},
        {"many keys", PaddedTo(limit, manyKeys), true},
        {"indented already", indented.dump(2), true},
        {"numbers that print longer", PaddedTo(limit, longNumbers), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.text.size(), limit);
        TempDir dir;
        WriteText(dir.file(), c.text);
        testing_support::LogCapture log;
        {
            Preferences p(dir.file());
            ASSERT_FALSE(p.keptAside().has_value()) << log.All();
            p.SetInt("coins", 500);
            p.SetInt("level", 5);
        }
        EXPECT_LE(fs::file_size(dir.file()), limit);
        Preferences after(dir.file());
        EXPECT_FALSE(after.keptAside().has_value()) << log.All();
        EXPECT_EQ(after.GetInt("coins"), c.saved ? 500 : 250);
        EXPECT_EQ(after.GetInt("level"), c.saved ? 5 : 4);
        if (c.saved) continue;
        EXPECT_EQ(ReadAll(dir.file()), c.text) << "the last saved file stays as it was";
        EXPECT_EQ(log.Count("not saving " + dir.file() + ": "), 2) << log.All();
        EXPECT_EQ(log.Count("more than the 1048576 it is read back to; the last saved file stays"), 2) << log.All();
    }
}

// Two game processes on one store: each save merges this store's own changes into the file as
// it stands, so neither undoes the other's (the sound set in one, a won level in the other).
TEST(Preferences, TwoStoresOnOneFileKeepEachOthersChanges) {
    TempDir dir;
    {
        Preferences first(dir.file());
        first.SetInt("coins", 100);
        first.SetInt("tutorial", 1);
    }
    Preferences settings(dir.file()), match(dir.file());
    settings.SetBool("sound", false);
    match.SetInt("level", 2);
    match.SetInt("coins", 170);
    settings.SetBool("music", false);
    settings.DeleteKey("tutorial");
    EXPECT_EQ(settings.GetInt("level"), 2) << "a save takes in what the other saved";
    EXPECT_EQ(settings.GetInt("coins"), 170);
    {
        Preferences next(dir.file());
        EXPECT_FALSE(next.GetBool("sound", true));
        EXPECT_FALSE(next.GetBool("music", true));
        EXPECT_EQ(next.GetInt("level"), 2);
        EXPECT_EQ(next.GetInt("coins"), 170);
        EXPECT_FALSE(next.HasKey("tutorial")) << "a deleted key stays deleted";
    }
    // Starting over clears what the other saved too; what it saves afterwards is kept.
    settings.DeleteAll();
    match.SetInt("level", 3);
    Preferences next(dir.file());
    EXPECT_EQ(next.GetInt("level"), 3);
    EXPECT_FALSE(next.HasKey("coins"));
    EXPECT_FALSE(next.HasKey("sound"));
}

// Killed saves leave their temporary files; a start removes those of its own store, and only
// those no running save can own (unchanged for over a minute). Another name, a link (or what
// it points to), a folder or a FIFO stays.
TEST(Preferences, AStartRemovesOnlyItsOwnStaleTemporaries) {
    enum class Kind { File, Link, Folder, Fifo };
    struct Case {
        const char* name;
        Kind kind;
        bool old;
        bool removed;
    };
    const Case cases[] = {
        {"prefs.json.tmp.Ab3xZ9", Kind::File, true, true},
        {"prefs.json.tmp.000000", Kind::File, true, true},
        {"prefs.json.tmp.Qw7rT1", Kind::File, false, false},  // a save may be writing it now
        {"prefs.json.tmp.Ab3xZ", Kind::File, true, false},
        {"prefs.json.tmp.Ab3xZ90", Kind::File, true, false},
        {"prefs.json.tmp.Ab-xZ9", Kind::File, true, false},
        {"prefs.json.tmp", Kind::File, true, false},
        {"other.json.tmp.Ab3xZ9", Kind::File, true, false},
        {"xprefs.json.tmp.Ab3xZ9", Kind::File, true, false},
        {"prefs.json.corrupt", Kind::File, true, false},
        {"prefs.json.tmp.L1nk00", Kind::Link, true, false},
        {"prefs.json.tmp.D1r000", Kind::Folder, true, false},
        {"prefs.json.tmp.F1f000", Kind::Fifo, true, false},
    };
    TempDir dir, elsewhere;
    const std::string target = (elsewhere.path / "kept.txt").string();
    WriteText(target, "not the store's");
    WriteText(dir.file(), R"({"coins": 9})");
    const timespec twoMinutesAgo{::time(nullptr) - 120, 0};
    const timespec times[2] = {twoMinutesAgo, twoMinutesAgo};
    for (const Case& c : cases) {
        const std::string at = (dir.path / c.name).string();
        switch (c.kind) {
            case Kind::File: WriteText(at, "{"); break;
            case Kind::Link: fs::create_symlink(target, at); break;
            case Kind::Folder: fs::create_directory(at); break;
            case Kind::Fifo: ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); break;
        }
        if (c.old) {
            ASSERT_EQ(::utimensat(AT_FDCWD, at.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << c.name;
        }
    }
    ASSERT_EQ(::utimensat(AT_FDCWD, target.c_str(), times, 0), 0);
    Preferences p(dir.file());
    EXPECT_EQ(p.GetInt("coins"), 9);
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(fs::symlink_status(dir.path / c.name)), !c.removed) << c.name;
    EXPECT_EQ(ReadAll(target), "not the store's");
}
