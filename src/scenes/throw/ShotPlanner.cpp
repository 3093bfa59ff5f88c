/*
 * Predicts where a thrown stone would go and what it would hit, without throwing it. flight turns
 * a Shot into a chain of points, and reckon sweeps a sphere along that chain, counting living
 * targets until the environment stops it. aimBeside and dragPixels turn a plan into a point to
 * press and a distance to drag. The planner keeps a reference to the trajectory and reads its
 * settings anew on each call, so the trajectory must outlive it.
 */
#include "scenes/throw/ShotPlanner.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "prototypes/throw/Enemy.h"
#include "prototypes/throw/TrajectoryControl.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace scenes::throwing {
namespace {

using engine::Vector3;

constexpr float ThrowPointLead = 0.9f;
constexpr int ArcSamples = 24;
constexpr int StraightSamples = 6;
constexpr float StepPast = 0.01f; // beyond a part that was crossed, to look for the next

// The living target a collider belongs to, if any.
Enemy* livingTargetOf(const engine::RaycastHit& hit) {
    // The Enemy is sought on the hit's root, so several body parts of one target give the same
    // pointer and reckon can count it once.
    Enemy* enemy = hit.root() ? hit.root()->gameObject()->getComponent<Enemy>() : nullptr;
    return enemy && enemy->Alive ? enemy : nullptr;
}

float distanceToSegment(Vector3 point, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    // The clamp keeps the nearest point on the segment: for a point at 0 and a segment from 1 to
    // 3, t would be -0.5 and becomes 0, giving distance 1. A zero-length segment would otherwise
    // divide by zero.
    float t = ab.sqrMagnitude() > 0.0f ? std::clamp(Vector3::dot(point - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f) : 0.0f;
    return Vector3::distance(point, a + ab * t);
}

} // namespace

ShotPlanner::ShotPlanner(const TrajectoryControl& trajectory, float stoneRadius)
    : trajectory_(trajectory), stoneRadius_(stoneRadius) {}

// Where a touch puts the throw point before leading it forward: above the aim's own origin.
Vector3 ShotPlanner::base() const {
    float height = trajectory_.start ? trajectory_.start->localPosition().y : 0.0f;
    return trajectory_.transform()->position() + Vector3(0.0f, height, 0.0f);
}

Vector3 ShotPlanner::aimDirection(const Shot& shot) const {
    Vector3 towards = shot.aimPoint - base();
    return Vector3{towards.x, 0.0f, towards.z}.normalized();
}

Vector3 ShotPlanner::aimBeside(Vector3 spot, float degrees) const {
    Vector3 from = base();
    Vector3 to{spot.x, from.y, spot.z};
    // Turning about the vertical axis alone keeps the distance; 0 degrees gives the spot itself at
    // throw height.
    return from + engine::Quaternion::euler(0.0f, degrees, 0.0f) * (to - from);
}

std::vector<Vector3> ShotPlanner::flight(const Shot& shot) const {
    Vector3 forward = aimDirection(shot);
    Vector3 right{forward.z, 0.0f, -forward.x};
    Vector3 start = base() + forward * ThrowPointLead;
    float length = trajectory_.arcLength;
    float bend = shot.bend;
    bool curved = std::fabs(bend) > trajectory_.moveThreshold;
    std::vector<Vector3> points;
    for (int i = 0; i <= ArcSamples; ++i) {
        float s = length * static_cast<float>(i) / ArcSamples;
        // The integral of a heading that turns by bend radians per unit: bend 0.1 over length 10
        // ends 8.41 ahead and 4.60 to the right, turned by 1 radian. A negative bend mirrors this
        // to the left.
        Vector3 along = curved ? forward * (std::sin(bend * s) / bend) + right * ((1.0f - std::cos(bend * s)) / bend)
                               : forward * s;
        points.push_back(start + along);
    }
    float turn = curved ? bend * length : 0.0f;
    // The arc's tangent at its end, so the straight run joins on without a kink.
    Vector3 heading = forward * std::cos(turn) + right * std::sin(turn);
    for (int i = 1; i <= StraightSamples; ++i) {
        points.push_back(points[ArcSamples] + heading * (length * static_cast<float>(i) / StraightSamples));
    }
    return points;
}

Reckoning ShotPlanner::reckon(const Shot& shot, Vector3 targetSpot) const {
    int mask = engine::LayerMask::getMask("Enviroment", "EnemyRagdoll");
    int environment = engine::LayerMask::nameToLayer("Enviroment");
    Vector3 chest{targetSpot.x, base().y, targetSpot.z};
    std::vector<Vector3> points = flight(shot);
    std::vector<Enemy*> crossed;
    Reckoning result{0, std::numeric_limits<float>::infinity()};
    for (std::size_t i = 1; i < points.size(); ++i) {
        Vector3 from = points[i - 1];
        Vector3 direction = (points[i] - from).normalized();
        float left = Vector3::distance(from, points[i]);
        engine::RaycastHit hit;
        // Targets don't stop the stone, so the cast resumes just past each hit: after one at 0.4
        // on a segment of length 1, the next starts at 0.41 with 0.59 left.
        while (left > 0.0f && engine::Physics::sphereCast(from, stoneRadius_, direction, hit, left, mask,
                                                          engine::StartingOverlaps::PassThrough)) {
            if (hit.layer() == environment) {
                // Measured from the segment's start, because from may have moved past targets, and
                // only as far as the wall lets the stone go.
                result.miss = std::min(result.miss, distanceToSegment(chest, points[i - 1], from + direction * hit.distance));
                result.targetsHit = static_cast<int>(crossed.size());
                return result;
            }
            if (Enemy* enemy = livingTargetOf(hit); enemy && std::find(crossed.begin(), crossed.end(), enemy) == crossed.end()) {
                crossed.push_back(enemy);
            }
            from = from + direction * (hit.distance + StepPast);
            left -= hit.distance + StepPast;
        }
        result.miss = std::min(result.miss, distanceToSegment(chest, points[i - 1], points[i]));
    }
    result.targetsHit = static_cast<int>(crossed.size());
    return result;
}

float ShotPlanner::dragPixels(const Shot& shot) const {
    Vector3 forward = aimDirection(shot);
    engine::Vector2 rightV2{forward.z, -forward.x};
    engine::Camera* camera = engine::Camera::main();
    float yaw = camera ? camera->transform()->eulerAngles().y : 0.0f;
    Vector3 cameraRight = engine::Quaternion::euler(0.0f, yaw, 0.0f) * Vector3::right();
    float perPixel = trajectory_.sensibility / static_cast<float>(engine::Screen::width()) *
                     engine::Vector2::dot({cameraRight.x, cameraRight.z}, rightV2);
    // With sensibility 1, a screen 1000 pixels wide and the camera facing along the aim, a pixel
    // bends by 0.001, so a bend of 0.1 takes 100 pixels. If the camera looks square across the
    // aim, dragging bends nothing and the quotient would explode, hence 0.
    return std::fabs(perPixel) < 1e-6f ? 0.0f : shot.bend / perPixel;
}

} // namespace scenes::throwing
