/*
 * Checks the layer mask and whole-number power helpers against tables, including their edge
 * values.
 */
#include "tools/Utility.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

TEST(Utility, LayerMaskSetsTheBitOfEachLayerAndSkipsNegativeOnes) {
    struct Case {
        std::vector<int> layers;
        int mask;
    };
    // Layers 0 and 3 give 1 + 8 = 9. A repeated 5 is still 32, as bits are set, not added; 31 is
    // the sign bit, and 32 gives 0 instead of wrapping round to layer 0.
    for (const Case& c : {Case{{0, 3, -1}, 9}, Case{{}, 0}, Case{{5, 5}, 32}, Case{{30}, 1 << 30},
                          Case{{31}, INT_MIN}, Case{{32}, 0}}) {
        EXPECT_EQ(Utility::LayerMaskCalculate(c.layers), c.mask) << "first layer " << (c.layers.empty() ? -99 : c.layers[0]);
    }
}

TEST(Utility, IntPowerMultipliesAndGivesNegativePowersTheirOwnRule) {
    struct Case {
        int f;
        int p;
        int power;
    };
    // With a negative power, 1, 0 and -1 come back as they are, even -1 to the even power -2, and
    // 2 and -2 give 0. 3^21 is 10460353203, which less 2 * 2^32 is 1870418611.
    for (Case c : {Case{2, 10, 1024}, Case{2, -1, 0}, Case{-1, -2, -1}, Case{5, 0, 1}, Case{1, -3, 1}, Case{0, -1, 0},
                   Case{-2, -1, 0}, Case{-3, 3, -27}, Case{7, 1, 7}, Case{2, 30, 1 << 30}, Case{2, 31, INT_MIN},
                   Case{2, 32, 0}, Case{3, 21, 1870418611}}) {
        EXPECT_EQ(Utility::IntPower(c.f, c.p), c.power) << c.f << " ^ " << c.p;
    }
}

TEST(Utility, AHugePowerIsQuickAndWrapsLikeThirtyTwoBitIntegers) {
    EXPECT_EQ(Utility::IntPower(1, INT_MAX), 1);
    EXPECT_EQ(Utility::IntPower(-1, INT_MAX), -1);
    EXPECT_EQ(Utility::IntPower(2, INT_MAX), 0);
}

} // namespace
