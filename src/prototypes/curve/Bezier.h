#pragma once

#include "engine/math/Vector3.h"

#include <vector>

// A Bezier curve of any degree, evaluated by repeated linear blending of its control points (De
// Casteljau's algorithm).
class Bezier {
public:
    // Number of blending passes: the number of points - 1 gives the curve through all of them.
    int rank = 0;
    std::vector<engine::Vector3> points;

    Bezier() = default;
    Bezier(int rank, std::vector<engine::Vector3> points);

    void Modify(int rank, std::vector<engine::Vector3> points);

    // One blending pass: element k is the blend of points k and k + 1 at `t` (clamped to [0, 1]).
    static std::vector<engine::Vector3> SingleRank(const std::vector<engine::Vector3>& points, float t);

    // The point at `t`. `direction` receives the derivative at `t` divided by the degree (zero for
    // a rank below 2). A rank of 0 or less gives the first point. Throws std::invalid_argument when
    // there are no points or the rank is not smaller than their number.
    engine::Vector3 GetPosition(float t, engine::Vector3& direction) const;
};
