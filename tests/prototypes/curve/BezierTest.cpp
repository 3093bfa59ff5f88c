/*
 * Checks a curve of rank n over n + 1 control points: the point it returns for t, the direction it
 * writes through the reference, and the throw when points are short.
 */
#include "prototypes/curve/Bezier.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::Vector3;

const std::vector<Vector3> Square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

TEST(Bezier, ACubicAtItsMiddleBlendsThePairBeforeTheLastIntoPointAndDirection) {
    Bezier curve(3, Square);
    Vector3 direction{9, 9, 9};
    EXPECT_EQ(curve.GetPosition(0.5f, direction), Vector3(0.75f, 0.5f, 0.0f));
    // Halving the square's sides gives (0.5, 0), (1, 0.5), (0.5, 1), then (0.75, 0.25) and (0.75,
    // 0.75); the direction is that last pair's difference, neither normalized nor scaled by the
    // rank.
    EXPECT_EQ(direction, Vector3(0.0f, 0.5f, 0.0f));
}

TEST(Bezier, TheCurveRunsFromTheFirstPointToTheLastAndClampsOutsideThem) {
    Bezier curve(3, Square);
    Vector3 direction;
    struct Case {
        float t;
        Vector3 point;
    };
    for (Case c : {Case{0.0f, Square.front()}, Case{1.0f, Square.back()}, Case{-1.0f, Square.front()},
                   Case{2.0f, Square.back()}}) {
        EXPECT_EQ(curve.GetPosition(c.t, direction), c.point) << "t = " << c.t;
    }
}

TEST(Bezier, LowRanksGiveTheFirstPointOrAStraightBlendWithoutDirection) {
    // Starts non-zero so that the first zero check proves the call overwrites it.
    Vector3 direction{9, 9, 9};
    EXPECT_EQ(Bezier(0, Square).GetPosition(0.5f, direction), Square.front());
    EXPECT_EQ(direction, Vector3::zero());
    EXPECT_EQ(Bezier(-2, Square).GetPosition(0.5f, direction), Square.front());
    EXPECT_EQ(Bezier(1, {{0, 0, 0}, {4, 0, 0}}).GetPosition(0.25f, direction), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(direction, Vector3::zero());
}

TEST(Bezier, ARankThatNeedsMorePointsThanItHasIsAClearError) {
    Vector3 direction;
    EXPECT_NO_THROW(Bezier(3, Square).GetPosition(0.5f, direction));
    EXPECT_THROW(Bezier(4, Square).GetPosition(0.5f, direction), std::invalid_argument);
    // Even rank 0 needs one point, as rank n needs n + 1 of them.
    EXPECT_THROW(Bezier(0, {}).GetPosition(0.5f, direction), std::invalid_argument);
}

TEST(Bezier, ModifyReplacesRankAndPoints) {
    Bezier curve(3, Square);
    curve.Modify(1, {{0, 0, 0}, {0, 0, 2}});
    Vector3 direction;
    EXPECT_EQ(curve.GetPosition(0.5f, direction), Vector3(0.0f, 0.0f, 1.0f));
}

} // namespace
