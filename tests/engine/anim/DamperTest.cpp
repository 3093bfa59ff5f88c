#include "engine/anim/Damper.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

TEST(Damper, CoversTheExponentialShareAndLeavesOnePercentAfterTheDampTime) {
    struct Case {
        float initial, dampTime, deltaTime, expected;
    };
    for (Case c : {
             Case{10.0f, 0.5f, 0.5f, 9.9f}, // 1% left after the damp time
             Case{10.0f, 1.0f, 0.5f, 9.0f}, // half the time: 10% left
             Case{1.0f, 0.5f, 1.0f / 60.0f, 1.0f - std::exp(-4.60517f / 30.0f)},
             Case{-4.0f, 0.25f, 0.25f, -3.96f},  // signs are kept
             Case{10.0f, 0.00009f, 0.5f, 10.0f}, // a negligible damp time: all of it
             Case{10.0f, 0.00009f, 0.0f, 10.0f}, // ... even in no time
             Case{10.0f, 0.5f, 0.00009f, 0.0f},  // a negligible frame: nothing
         }) {
        EXPECT_NEAR(Damper::damp(c.initial, c.dampTime, c.deltaTime), c.expected, 1e-4f)
            << c.initial << " over " << c.dampTime << " s in " << c.deltaTime << " s";
    }
    Vector3 moved = Damper::damp(Vector3(2, -4, 0), 0.5f, 0.5f);
    EXPECT_TRUE(moved == Vector3(1.98f, -3.96f, 0));
}
