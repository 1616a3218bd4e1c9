// The distance between names that error messages use to offer the nearest known ones.
#include <gtest/gtest.h>

#include "engine/core/edit_distance.h"

namespace {

TEST(EditDistance, CountsTheFewestSingleCharacterEditsIgnoringCase) {
    struct Case {
        const char* a;
        const char* b;
        size_t distance;
    };
    const Case cases[] = {
        {"", "", 0},
        {"", "Axe", 3},
        {"Axe", "", 3},
        {"kitten", "sitting", 3},
        {"Melee_Axe", "melee_axe", 0},
        {"Fighter_Human", "Figter_Human", 1},      // one left out
        {"Fighter_Human", "Fighter_Humann", 1},    // one too many
        {"Fighter_Human", "Fighter_Hunam", 2},     // two swapped
        {"Melee_Sword", "Sword", 6},
        {"Buy_Melee_Axe", "Melee_Axe", 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::EditDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
        EXPECT_EQ(engine::EditDistance(c.b, c.a), c.distance) << "either way round: " << c.b << " / " << c.a;
    }
}

}  // namespace
