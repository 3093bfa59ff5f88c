/*
 * Evaluates a Bezier curve by blending neighbouring points until the wanted rank is used up. The
 * constructor and Modify store rank and points unchecked; GetPosition tests that they fit.
 */
#include "prototypes/curve/Bezier.h"

#include <stdexcept>
#include <string>
#include <utility>

Bezier::Bezier(int rank, std::vector<engine::Vector3> points) : rank(rank), points(std::move(points)) {}

void Bezier::Modify(int newRank, std::vector<engine::Vector3> newPoints) {
    rank = newRank;
    points = std::move(newPoints);
}

std::vector<engine::Vector3> Bezier::SingleRank(const std::vector<engine::Vector3>& from, float t) {
    std::vector<engine::Vector3> blended;
    if (from.size() < 2) {
        return blended;
    }
    blended.reserve(from.size() - 1);
    for (std::size_t k = 0; k + 1 < from.size(); ++k) {
        blended.push_back(engine::Vector3::lerp(from[k], from[k + 1], t));
    }
    return blended;
}

engine::Vector3 Bezier::GetPosition(float t, engine::Vector3& direction) const {
    // The sign is tested before the cast, which would turn a negative rank into a huge number.
    if (points.empty() || (rank > 0 && static_cast<std::size_t>(rank) >= points.size())) {
        throw std::invalid_argument("a Bezier of rank " + std::to_string(rank) + " needs more than " +
                                    std::to_string(rank) + " points, it has " + std::to_string(points.size()));
    }
    direction = engine::Vector3::zero();
    std::vector<engine::Vector3> work = points;
    for (int pass = 0; pass < rank; ++pass) {
        work = SingleRank(work, t);
        // One pass before the last: with rank 3 and four points, pass 1 leaves two points, whose
        // difference is the tangent.
        if (pass == rank - 2) {
            direction = work[1] - work[0];
        }
    }
    return work[0];
}
