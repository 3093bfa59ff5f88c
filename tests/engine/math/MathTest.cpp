/*
 * Pins down the conventions of the math types: axis directions, the order of Euler rotations,
 * angle ranges, clamping, and behaviour at zero vectors and integer limits. Rotations are mostly
 * checked by what they do to a vector, because a quaternion and its negation describe the same
 * rotation. Results that carry rounding error go through expectNear.
 */
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace engine;

namespace {

// Compares each component separately with an absolute tolerance, so a failure shows which axis is
// off. It is looser than Vector3's own ==, which already tells apart vectors 2e-5 from each other.
void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace

TEST(Vector3, EqualityHoldsBelowTheSquaredToleranceOnly) {
    Vector3 a{1.0f, 2.0f, 3.0f};
    EXPECT_TRUE(a == (a + Vector3{5e-6f, 0.0f, 0.0f}));  // squared difference 2.5e-11
    EXPECT_FALSE(a == (a + Vector3{2e-5f, 0.0f, 0.0f})); // squared difference 4e-10
}

TEST(Vector3, AngleIsUnsignedAndZeroForZeroVectors) {
    EXPECT_FLOAT_EQ(Vector3::angle(Vector3::forward(), Vector3::right()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::angle(Vector3::right(), Vector3::forward()), 90.0f);
    // Needs a tolerance because the arc cosine is very steep near -1, where a tiny rounding error
    // shifts the angle noticeably.
    EXPECT_NEAR(Vector3::angle(Vector3::forward(), Vector3::back()), 180.0f, 1e-3f);
    // A zero vector has no direction, and normalising it would divide by zero, so the angle is
    // defined as 0.
    EXPECT_FLOAT_EQ(Vector3::angle(Vector3::zero(), Vector3::up()), 0.0f);
}

TEST(Vector3, LerpClampsItsFactor) {
    Vector3 a{0, 0, 0};
    Vector3 b{10, 0, 0};
    expectNear(Vector3::lerp(a, b, 1.5f), b);
    expectNear(Vector3::lerp(a, b, -1.0f), a);
    // Unclamped, the factor 1.5 runs past the end: 10 * 1.5 = 15.
    expectNear(Vector3::lerpUnclamped(a, b, 1.5f), {15, 0, 0});
    EXPECT_FLOAT_EQ(Mathf::lerp(0.0f, 2.0f, 3.0f), 2.0f);
}

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    // Operand order matters: swapping the two vectors flips the sign of the result.
    expectNear(Vector3::cross(Vector3::up(), Vector3::forward()), Vector3::right());
    expectNear(Vector3::cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

TEST(Quaternion, PositiveYawTurnsForwardTowardsRight) {
    // One axis at a time: yaw turns forward to the right, positive pitch tips it down, and roll
    // lifts right to up.
    expectNear(Quaternion::euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    expectNear(Quaternion::euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    expectNear(Quaternion::euler(0, 0, 90) * Vector3::right(), Vector3::up());
}

TEST(Quaternion, EulerAppliesRollThenPitchThenYaw) {
    Quaternion combined = Quaternion::euler(30, 40, 50);
    // The rightmost factor acts first: roll by 50, then pitch by 30, then yaw by 40.
    Quaternion stepwise = Quaternion::euler(0, 40, 0) * Quaternion::euler(30, 0, 0) * Quaternion::euler(0, 0, 50);
    Vector3 probe{0.3f, -0.5f, 0.8f};
    expectNear(combined * probe, stepwise * probe);
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Angles outside the range wrap by whole turns: -10 reads back as 350, and 370 as 10.
    for (const Case& c : {Case{{30, 40, 50}, {30, 40, 50}}, Case{{-10, -20, -30}, {350, 340, 330}},
                          Case{{0, 370, 0}, {0, 10, 0}}, Case{{0, -90, 0}, {0, 270, 0}}}) {
        expectNear(Quaternion::euler(c.in).eulerAngles(), c.out, 1e-2f);
    }
}

TEST(Quaternion, LookRotationPointsForwardAlongTheDirection) {
    Vector3 direction = Vector3{1, 0, 1}.normalized();
    Quaternion q = Quaternion::lookRotation(direction);
    expectNear(q * Vector3::forward(), direction);
    expectNear(q * Vector3::up(), Vector3::up());
    expectNear(q.eulerAngles(), {0, 45, 0}, 1e-3f);
    // No direction can be derived from a zero vector, so it gives no rotation.
    EXPECT_TRUE(Quaternion::lookRotation(Vector3::zero()) == Quaternion::identity());
    // Looking straight up still yields a valid rotation whose forward is up.
    expectNear(Quaternion::lookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
}

TEST(Quaternion, AngleBetweenRotationsIsUnsigned) {
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::euler(0, 90, 0)), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::angle(Quaternion::euler(0, 90, 0), Quaternion::identity()), 90.0f, 1e-3f);
    // The difference is taken across 0, giving 20 and not 340.
    EXPECT_NEAR(Quaternion::angle(Quaternion::euler(0, 10, 0), Quaternion::euler(0, 350, 0)), 20.0f, 1e-3f);
}

TEST(Quaternion, SlerpTakesTheShortArcAndClampsItsFactor) {
    Quaternion from = Quaternion::euler(0, 0, 0);
    Quaternion to = Quaternion::euler(0, 90, 0);
    expectNear(Quaternion::slerp(from, to, 0.5f).eulerAngles(), {0, 45, 0}, 1e-3f);
    expectNear(Quaternion::slerp(from, to, 2.0f).eulerAngles(), {0, 90, 0}, 1e-3f);
    // From 350 to 10 degrees the short way passes 0, not 180.
    expectNear(Quaternion::slerp(Quaternion::euler(0, 350, 0), Quaternion::euler(0, 10, 0), 0.5f) * Vector3::forward(),
               Vector3::forward());
}

TEST(Matrix4x4, InverseUndoesATransform) {
    // Unequal scales on the axes make the order matter: the inverse has to undo translation,
    // rotation and scale in reverse.
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::euler(10, 20, 30), {2, 3, 4});
    Vector3 p{0.5f, -1.0f, 2.0f};
    expectNear(m.inverse().multiplyPoint3x4(m.multiplyPoint3x4(p)), p);
}

TEST(Mathf, IntegerSumsStopAtTheEndsOfTheRange) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    // Sums and differences stop at Max or Min instead of wrapping. 0 - Min would be Max + 1, so it
    // stops at Max, whereas -1 - Min is exactly Max and needs no limit. Subtracting by adding -b
    // would fail here, since -Min does not fit in an int.
    const struct {
        int a, b, sum, difference;
    } cases[] = {
        {Max - 1, 1, Max, Max - 2}, {Max, 1, Max, Max - 1},     {Max, Max, Max, 0},
        {Min + 1, -1, Min, Min + 2}, {Min, -1, Min, Min + 1},   {Min, Max, -1, Min},
        {0, Min, Min, Max},          {-1, Min, Min, Max},        {500, -20, 480, 520},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
        EXPECT_EQ(Mathf::saturatingAdd(c.a, c.b), c.sum);
        EXPECT_EQ(Mathf::saturatingSubtract(c.a, c.b), c.difference);
    }
}

TEST(Mathf, HelpersKeepTheirConventions) {
    // The result takes the sign of the length, unlike std::fmod, which would give -10.
    EXPECT_FLOAT_EQ(Mathf::repeat(-10.0f, 360.0f), 350.0f);
    // Signed and by the short way: from 350 to 10 is +20, through 0.
    EXPECT_FLOAT_EQ(Mathf::deltaAngle(350.0f, 10.0f), 20.0f);
    // Zero counts as positive.
    EXPECT_FLOAT_EQ(Mathf::sign(0.0f), 1.0f);
}
