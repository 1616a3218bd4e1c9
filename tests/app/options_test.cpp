// The game's command line: every value is checked where it enters, and a bad one is refused
// naming the option and the value, before anything starts.
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a command line in the form main receives. The program name goes in before the pointers
// are collected, because inserting later would move the strings and leave argv dangling. Since
// args is held by value, the character buffers stay alive and writable for the whole call.
std::optional<AppOptions> Parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "game");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(Options, ANumberOutsideItsOptionsRangeIsRefusedNamingOptionAndValue) {
    struct Case {
        const char* option;
        const char* value;
        const char* expects;
    };
    // Several values lie just one past a limit, such as 86401, 16 and 199. The others test
    // parsing: nan compares false with both bounds, 10s has text after the number, and 99999999999
    // does not fit in 32 bits.
    const Case cases[] = {
        // A scripted run given these never ended.
        {"--seconds", "inf", "a number of seconds from 0 to 86400 (a day)"},
        {"--seconds", "infinity", "a number of seconds from 0 to 86400 (a day)"},
        {"--seconds", "1e38", "a number of seconds from 0 to 86400 (a day)"},
        {"--seconds", "86401", "a number of seconds from 0 to 86400 (a day)"},
        {"--seconds", "nan", "a number of seconds from 0 to 86400 (a day)"},
        {"--seconds", "-1", "a number of seconds from 0 to 86400 (a day)"},
        {"--seconds", "10s", "a number of seconds from 0 to 86400 (a day)"},
        {"--seed", "-1", "a whole number"},
        {"--seed", "18446744073709551616", "a whole number"},
        {"--seed", "1.5", "a whole number"},
        {"--fighters", "0", "a whole number from 1 to 15"},
        {"--fighters", "16", "a whole number from 1 to 15"},
        {"--fighters", "1e9", "a whole number from 1 to 15"},
        {"--size", "199x720", "a size WIDTHxHEIGHT from 200x200 to 8192x8192"},
        {"--size", "1280x8193", "a size WIDTHxHEIGHT from 200x200 to 8192x8192"},
        {"--size", "99999999999x720", "a size WIDTHxHEIGHT from 200x200 to 8192x8192"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.value);
        // A fresh string for each case, so a message left by the previous one cannot satisfy the
        // comparison.
        std::string error;
        EXPECT_FALSE(Parse({"--headless", c.option, c.value}, error).has_value());
        // The whole sentence is compared, for example: --fighters takes a whole number from 1 to
        // 15, not "16".
        EXPECT_EQ(error, std::string(c.option) + " takes " + c.expects + ", not \"" + c.value + "\"");
    }
}

TEST(Options, ValuesAtTheEdgesOfTheirRangesAreTaken) {
    std::string error;
    // The size pairs the largest width with the smallest height, so one call touches both limits.
    auto longest = Parse({"--headless", "--seconds", "86400", "--fighters", "15", "--size", "8192x200"}, error);
    ASSERT_TRUE(longest.has_value()) << error;
    EXPECT_EQ(longest->seconds, 86400.0f);
    EXPECT_TRUE(longest->secondsGiven);
    EXPECT_EQ(longest->fighters, 15);
    EXPECT_EQ(longest->width, 8192);
    auto none = Parse({"--seconds", "0", "--seed", "18446744073709551615"}, error);
    ASSERT_TRUE(none.has_value()) << error;
    EXPECT_EQ(none->seconds, 0.0f);
    // This is 2^64 - 1, the largest unsigned 64-bit value; the refused seed in the test above is
    // exactly one more.
    EXPECT_EQ(none->seed, 18446744073709551615ull);
}

}  // namespace
