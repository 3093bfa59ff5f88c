/*
 * Turns a fraction of an arc into a point on its circle, from parameters that are stored as given.
 */
#include "prototypes/throw/RoundCurve.h"

#include <cmath>

namespace {
constexpr float Pi = 3.1415927f;
constexpr float RadiansToMinusDegrees = -57.29578f;
} // namespace

RoundCurve::RoundCurve(float radius, float arc, engine::Vector2 center, float startAngle) {
    UpdateCurve(radius, arc, center, startAngle);
}

void RoundCurve::UpdateCurve(float radius, float arc, engine::Vector2 center, float startAngle) {
    this->radius = radius;
    this->arc = arc;
    this->center = center;
    this->startAngle = startAngle;
}

engine::Vector2 RoundCurve::GetPositionOnCurve(float time, float& radialAngle) const {
    // With startAngle -90, arc 90 and time 0.5 this is -45 degrees in radians, so radialAngle
    // becomes 45.
    float theta = (arc * time + startAngle) / 360.0f * Pi * 2.0f;
    radialAngle = theta * RadiansToMinusDegrees;
    // Sine goes with x because angles start at +z; time is not clamped.
    return center + engine::Vector2(std::sin(theta) * radius, std::cos(theta) * radius);
}
