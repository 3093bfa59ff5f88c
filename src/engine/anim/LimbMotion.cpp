#include "engine/anim/LimbMotion.h"

#include "engine/math/Matrix4x4.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// The turn from `from` to `to` as an angular velocity over `seconds`, in radians per second.
Vector3 angularVelocity(Quaternion from, Quaternion to, float seconds) {
    Quaternion turn = (to * Quaternion::inverse(from)).normalized();
    if (turn.w < 0.0f) {
        turn = {-turn.x, -turn.y, -turn.z, -turn.w};
    }
    float sine = std::sqrt(std::max(1.0f - turn.w * turn.w, 0.0f));
    if (sine < 1e-6f) {
        return Vector3::zero();
    }
    float angle = 2.0f * std::acos(std::min(turn.w, 1.0f));
    return Vector3{turn.x, turn.y, turn.z} * (angle / (sine * seconds));
}

} // namespace

void LimbMotion::record(const std::array<Transform*, LimbCount>& limbs, float seconds, bool continuing) {
    read(limbs, reading_);
    if (continuing && seconds > 0.0f) {
        std::swap(from_, last_);
        to_ = reading_;
        seconds_ = seconds;
    }
    std::swap(last_, reading_);
}

// A figure keeps its limbs and the transforms above them from frame to frame: then the latest
// frame's nodes stand as they are and only their local values are read again.
void LimbMotion::read(const std::array<Transform*, LimbCount>& limbs, Frame& frame) {
    if (sameShapeAsLast(limbs)) {
        reread(frame);
        return;
    }
    frame.nodes.clear();
    placed_.clear();
    for (int i = 0; i < LimbCount; ++i) {
        frame.limbs[i] = limbs[i] ? place(*limbs[i], frame) : -1;
    }
}

// Whether each limb, and each transform above it up to the top, is the one at the same node of
// the latest frame: reading them afresh would give the same nodes in the same order. Only
// transforms reached from the live limbs are looked at, never the latest frame's own.
bool LimbMotion::sameShapeAsLast(const std::array<Transform*, LimbCount>& limbs) {
    if (last_.nodes.empty() || placed_.size() != last_.nodes.size()) {
        return false;
    }
    checked_.assign(last_.nodes.size(), 0);
    for (int i = 0; i < LimbCount; ++i) {
        int at = last_.limbs[i];
        if (!limbs[i] || at < 0) {
            if (limbs[i] || at >= 0) {
                return false;
            }
            continue;
        }
        const Transform* t = limbs[i];
        while (at >= 0 && !checked_[at]) {
            if (placed_[at] != t) {
                return false;
            }
            checked_[at] = 1;
            t = t->parent();
            at = last_.nodes[at].parent;
        }
        if (at < 0 ? t != nullptr : placed_[at] != t) {
            return false;
        }
    }
    return true;
}

void LimbMotion::reread(Frame& frame) const {
    frame.limbs = last_.limbs;
    frame.nodes.resize(last_.nodes.size());
    for (std::size_t i = 0; i < last_.nodes.size(); ++i) {
        const Transform& t = *placed_[i];
        frame.nodes[i] = {t.localPosition(), t.localRotation(), t.localScale(), last_.nodes[i].parent};
    }
}

// The limb's node, after those of the transforms above it that are not in the frame yet.
int LimbMotion::place(const Transform& limb, Frame& frame) {
    path_.clear();
    int above = -1;
    for (const Transform* t = &limb; t; t = t->parent()) {
        auto found = std::find(placed_.begin(), placed_.end(), t);
        if (found != placed_.end()) {
            above = static_cast<int>(found - placed_.begin());
            break;
        }
        path_.push_back(t);
    }
    for (auto t = path_.rbegin(); t != path_.rend(); ++t) {
        frame.nodes.push_back({(*t)->localPosition(), (*t)->localRotation(), (*t)->localScale(), above});
        placed_.push_back(*t);
        above = static_cast<int>(frame.nodes.size()) - 1;
    }
    return above;
}

// As Transform works them out: a node's world matrix is its parent's times its own, its world
// rotation its parent's times its own, normalised, and its position its parent's matrix applied
// to its own; at the top, its own.
std::array<LimbMotion::Pose, LimbCount> LimbMotion::worldPoses(const Frame& frame) {
    std::vector<Matrix4x4> matrices(frame.nodes.size());
    std::vector<Quaternion> rotations(frame.nodes.size());
    for (std::size_t i = 0; i < frame.nodes.size(); ++i) {
        const Node& node = frame.nodes[i];
        Matrix4x4 local = Matrix4x4::TRS(node.position, node.rotation, node.scale);
        if (node.parent < 0) {
            matrices[i] = local;
            rotations[i] = node.rotation;
        } else {
            matrices[i] = matrices[node.parent] * local;
            rotations[i] = (rotations[node.parent] * node.rotation).normalized();
        }
    }
    std::array<Pose, LimbCount> poses{};
    for (int limb = 0; limb < LimbCount; ++limb) {
        if (int at = frame.limbs[limb]; at >= 0) {
            const Node& node = frame.nodes[at];
            poses[limb] = {node.parent < 0 ? node.position
                                           : matrices[node.parent].multiplyPoint3x4(node.position),
                           rotations[at]};
        }
    }
    return poses;
}

std::array<LimbMotion::Velocity, LimbCount> LimbMotion::velocities() const {
    std::array<Velocity, LimbCount> velocities{};
    if (seconds_ <= 0.0f) {
        return velocities;
    }
    const std::array<Pose, LimbCount> from = worldPoses(from_);
    const std::array<Pose, LimbCount> to = worldPoses(to_);
    for (int limb = 0; limb < LimbCount; ++limb) {
        if (from_.limbs[limb] >= 0 && to_.limbs[limb] >= 0) {
            velocities[limb] = {(to[limb].position - from[limb].position) / seconds_,
                                angularVelocity(from[limb].rotation, to[limb].rotation, seconds_)};
        }
    }
    return velocities;
}

} // namespace engine
