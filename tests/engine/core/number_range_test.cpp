// Designer numbers: read within their range, refused outside it with the range in the message,
// never wrapped into a smaller type nor rounded to an infinity.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/core/number_range.h"

namespace {

using nlohmann::json;
namespace range = engine::range;

TEST(NumberRange, AValueOutsideItsRangeOrTypeIsRefusedNamingTheRange) {
    struct Case {
        const char* text;
        // Wraps the templated read, so reads of different number types and ranges fit in one
        // table.
        std::function<double(const json&)> read;
        const char* error;  // null: read as `value`
        double value = 0;
    };
    // The range in a message is the part that both the asked range and the number type allow.
    // Asking for 0 to 1e10 as an int reports an upper end of 2147483647, and 3000000000 is refused
    // where a 32-bit int would wrap to -1294967296. An unsigned read with the default range starts
    // at 0 instead of -1000000.
    const Case cases[] = {
        {"0.5", [](const json& j) { return engine::ReadNumber<float>(j, range::kProbability); }, nullptr, 0.5},
        {"1.5", [](const json& j) { return engine::ReadNumber<float>(j, range::kProbability); },
         "expected a number from 0 to 1, got 1.5"},
        {"0", [](const json& j) { return engine::ReadNumber<float>(j, range::kPositive); },
         "expected a number above 0, at most 1000000, got 0"},
        {"1e39", [](const json& j) { return engine::ReadNumber<float>(j); }, "expected a number from -1000000 to 1000000, got 1e+39"},
        {"\"long\"", [](const json& j) { return engine::ReadNumber<double>(j, range::Duration(60)); },
         "expected a number from 0 to 60, got \"long\""},
        {"7", [](const json& j) { return engine::ReadNumber<int>(j, range::Between(1, 10)); }, nullptr, 7},
        {"2.5", [](const json& j) { return engine::ReadNumber<int>(j); }, "expected a whole number from -1000000 to 1000000, got 2.5"},
        {"3000000000", [](const json& j) { return engine::ReadNumber<int>(j, range::Between(0, 1e10)); },
         "expected a whole number from 0 to 2147483647, got 3000000000"},
        {"-1", [](const json& j) { return engine::ReadNumber<uint32_t>(j); }, "expected a whole number from 0 to 1000000, got -1"},
        {"18446744073709551615", [](const json& j) { return engine::ReadNumber<int64_t>(j, range::Between(-1e30, 1e30)); },
         "expected a whole number from -9.223372037e+18 to 9.223372037e+18, got 1.844674407e+19"},
        {"360", [](const json& j) { return engine::ReadNumber<float>(j, range::kAngle); }, nullptr, 360},
        {"-100001", [](const json& j) { return engine::ReadNumber<float>(j, range::kPosition); },
         "expected a number from -100000 to 100000, got -100001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const json j = json::parse(c.text);
        if (!c.error) {
            // The expected values 0.5, 7 and 360 are exact in a float, so reading them as float
            // and comparing as double loses nothing.
            EXPECT_DOUBLE_EQ(c.read(j), c.value);
            continue;
        }
        try {
            c.read(j);
            // Reached only when a bad value was accepted. Without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << "read";
        } catch (const engine::FieldError& e) {
            // Compares the whole message, so any change to its wording or to how numbers are
            // printed must be made in the table too. Long numbers are cut to ten digits, as in
            // 1.844674407e+19.
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

}  // namespace
