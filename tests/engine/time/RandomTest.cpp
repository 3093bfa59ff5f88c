/*
 * Checks the seeded random source: the bounds of its integer and float ranges, and that a seed
 * fixes the sequence. The seeds are constants, so each run draws the same numbers and a failure
 * can be repeated.
 */
#include "engine/time/Random.h"

#include <gtest/gtest.h>

#include <set>

using engine::RandomSource;

TEST(Random, TheIntegerRangeNeverReturnsItsUpperBound) {
    RandomSource random(7);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        int value = random.range(0, 4);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 4u);
    // An empty range gives its lower bound back.
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(-3, -2), -3);
}

TEST(Random, TheFloatValueStaysWithinZeroAndOne) {
    RandomSource random(11);
    // Start at the opposite ends, so the first draw replaces both.
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 10000; ++i) {
        float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    RandomSource a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.range(0, 1000);
        ASSERT_EQ(x, b.range(0, 1000));
        // One difference is enough. After it the short circuit stops drawing from c, while a and b
        // go on in step.
        differs = differs || x != c.range(0, 1000);
    }
    EXPECT_TRUE(differs);
}
