// The seeded random source.
#include <gtest/gtest.h>

#include "engine/core/random.h"

// Checks that equal seeds give equal draws and that Range keeps to its bounds.
TEST(Random, SameSeedSameSequence) {
    engine::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.NextU32();
        EXPECT_EQ(x, b.NextU32());
        differs |= x != c.NextU32();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, RangesStayInBounds) {
    engine::Random r(7);
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or inverted integer range gives back its first argument.
    EXPECT_EQ(r.Range(9, 3), 9);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper end, so the possible draws are -2 to 2.
        int v = r.Range(-2, 3);
        EXPECT_GE(v, -2);
        EXPECT_LT(v, 3);
        sawLow |= v == -2;
        float f = r.Range(1.5f, 2.5f);
        EXPECT_GE(f, 1.5f);
        EXPECT_LE(f, 2.5f);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}
