/*
 * Checks what a curve gives between its keys, outside them and for times that are not finite.
 */
#include "engine/anim/Curve.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

TEST(Curve, ATimeThatIsNotANumberOrInfiniteGivesTheFirstKey) {
    const AnimationCurve curve{{0.0f, 1.0f}, {0.5f, 2.0f}, {1.0f, 3.0f}};
    // Even positive infinity gives the first value, 1, while a huge finite time holds the last
    // one.
    for (float time : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(time);
        EXPECT_EQ(curve.evaluate(time), 1.0f);
    }
}

TEST(Curve, EndValuesHoldOutsideTheKeysAndValuesBlendBetweenThem) {
    const AnimationCurve curve{{1.0f, 10.0f}, {2.0f, 20.0f}};
    // 1.25 lies a quarter of the way between the keys: 10 + 0.25 * 10 = 12.5.
    const struct {
        float time;
        float value;
    } cases[] = {{0.0f, 10.0f}, {1.0f, 10.0f}, {1.25f, 12.5f}, {2.0f, 20.0f}, {1e30f, 20.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_FLOAT_EQ(curve.evaluate(c.time), c.value);
    }
}
