/*
 * Checks how a time from 0 to 1 becomes a point on an arc and an angle returned through the
 * reference argument. One test walks a table of short arcs in both directions, and the other
 * compares an arc of more than a turn with its short equivalent. Both work on plain values and
 * need no scene.
 */
#include "prototypes/throw/RoundCurve.h"

#include <gtest/gtest.h>

using engine::Vector2;

namespace {

struct CurvePoint {
    RoundCurve curve;
    float time;
    Vector2 point;
    float radialAngle;
};

} // namespace

TEST(RoundCurve, PointsRunFromTheStartAngleAlongTheSignedArc) {
    // The expected points are centre + radius * (sin a, cos a) with a = start + arc * time, and
    // the reported angle is -a. In the second row a = 45, so x = 1 + 2 * sin 45 = 2.4142.
    const CurvePoint cases[] = {
        {{2, 90, {1, 1}, 0}, 0.0f, {1, 3}, 0.0f},
        {{2, 90, {1, 1}, 0}, 0.5f, {1 + 1.4142136f, 1 + 1.4142136f}, -45.0f},
        {{2, 90, {1, 1}, 0}, 1.0f, {3, 1}, -90.0f},
        {{3, -90, {0, 0}, 90}, 1.0f, {0, 3}, 0.0f},
        {{3, -90, {0, 0}, 90}, 0.0f, {3, 0}, -90.0f},
        {{1, 180, {0, 0}, -90}, 0.5f, {0, 1}, 0.0f},
    };
    for (const CurvePoint& c : cases) {
        // No row expects 123, so a call that left the angle unwritten would fail.
        float radialAngle = 123.0f;
        Vector2 point = c.curve.GetPositionOnCurve(c.time, radialAngle);
        EXPECT_NEAR(point.x, c.point.x, 1e-5f) << "arc " << c.curve.arc << " at " << c.time;
        EXPECT_NEAR(point.y, c.point.y, 1e-5f) << "arc " << c.curve.arc << " at " << c.time;
        EXPECT_NEAR(radialAngle, c.radialAngle, 1e-4f) << "arc " << c.curve.arc << " at " << c.time;
    }
}

TEST(RoundCurve, AnArcPastAFullTurnWrapsRoundTheCircle) {
    RoundCurve wrapped(2, 450, {0, 0}, 0);
    RoundCurve quarter(2, 90, {0, 0}, 0);
    float wrappedAngle = 0.0f;
    float quarterAngle = 0.0f;
    Vector2 end = wrapped.GetPositionOnCurve(1.0f, wrappedAngle);
    Vector2 expected = quarter.GetPositionOnCurve(1.0f, quarterAngle);
    EXPECT_NEAR(end.x, expected.x, 1e-4f);
    EXPECT_NEAR(end.y, expected.y, 1e-4f);
    EXPECT_NEAR(wrappedAngle, -450.0f, 1e-3f) << "the angle keeps counting past the turn";
    Vector2 round = wrapped.GetPositionOnCurve(0.8f, wrappedAngle);
    EXPECT_NEAR(round.x, 0.0f, 1e-4f) << "after 360 degrees the arc is back at its start";
    EXPECT_NEAR(round.y, 2.0f, 1e-4f);
}
