#pragma once

#include "engine/math/Vector2.h"

// An arc of a circle in the x–z plane: 2D points are (x, z) and angles are degrees measured from
// +z towards +x. The arc starts at `startAngle` and sweeps `arc` degrees (signed; beyond 360 it
// wraps round the circle again).
struct RoundCurve {
    float radius = 0.0f;
    float arc = 0.0f;
    engine::Vector2 center;
    float startAngle = 0.0f;

    RoundCurve() = default;
    RoundCurve(float radius, float arc, engine::Vector2 center, float startAngle);

    void UpdateCurve(float radius, float arc, engine::Vector2 center, float startAngle);
    // The point `time` (0 to 1) along the arc; `radialAngle` receives minus the point's angle, in
    // degrees. Single precision throughout, as the paths are authored against.
    engine::Vector2 GetPositionOnCurve(float time, float& radialAngle) const;
};
