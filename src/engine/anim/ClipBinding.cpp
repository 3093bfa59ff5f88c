#include "engine/anim/ClipBinding.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace engine {
namespace {

// Quaternion::euler written out for unit axes: the same rotation (yaw × pitch × roll) without
// the axis normalisations, as posing figures calls it for every keyed limb of every frame.
Quaternion fromEuler(Vector3 degrees) {
    float hx = degrees.x * Mathf::Deg2Rad * 0.5f;
    float hy = degrees.y * Mathf::Deg2Rad * 0.5f;
    float hz = degrees.z * Mathf::Deg2Rad * 0.5f;
    float sx = std::sin(hx), cx = std::cos(hx);
    float sy = std::sin(hy), cy = std::cos(hy);
    float sz = std::sin(hz), cz = std::cos(hz);
    float tx = cy * sx, ty = sy * cx, tz = -sy * sx, tw = cy * cx;
    return {tx * cz + ty * sz, ty * cz - tx * sz, tw * sz + tz * cz, tw * cz - tz * sz};
}

LocalPose sample(const TransformCurves& curves, const Transform& target, float time) {
    LocalPose pose{target.localPosition(), target.localRotation(), target.localScale()};
    if (!curves.position.empty()) {
        pose.position = curves.position.evaluate(time);
    }
    if (!curves.rotation.empty()) {
        pose.rotation = fromEuler(curves.rotation.evaluate(time));
    }
    if (!curves.scale.empty()) {
        pose.scale = curves.scale.evaluate(time);
    }
    return pose;
}

void place(Transform& target, const TransformCurves& curves, const LocalPose& pose) {
    if (!curves.position.empty()) {
        target.setLocalPosition(pose.position);
    }
    if (!curves.rotation.empty()) {
        target.setLocalRotation(pose.rotation);
    }
    if (!curves.scale.empty()) {
        target.setLocalScale(pose.scale);
    }
}

} // namespace

ClipBinding::ClipBinding(std::shared_ptr<const AnimationClip> clip, Transform& root)
    : clip_(std::move(clip)) {
    for (const TransformCurves& curves : clip_->curves()) {
        Transform* target = curves.path.empty() ? &root : root.find(curves.path);
        if (!target) {
            Diagnostics::warning("the animation clip \"" + clip_->name() + "\" keys \"" + curves.path +
                                 "\", which \"" + root.gameObject()->name() + "\" does not have");
        }
        targets_.emplace_back(target);
    }
}

void ClipBinding::apply(float clipTime) const {
    const std::vector<TransformCurves>& curves = clip_->curves();
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        if (Transform* target = targets_[i].get()) {
            place(*target, curves[i], sample(curves[i], *target, clipTime));
        }
    }
}

void ClipBinding::applyBlended(float clipTime, const std::vector<LocalPose>& from, float weight) const {
    const std::vector<TransformCurves>& curves = clip_->curves();
    for (std::size_t i = 0; i < targets_.size() && i < from.size(); ++i) {
        Transform* target = targets_[i].get();
        if (!target) {
            continue;
        }
        LocalPose to = sample(curves[i], *target, clipTime);
        LocalPose blended{Vector3::lerp(from[i].position, to.position, weight),
                          Quaternion::lerp(from[i].rotation, to.rotation, weight),
                          Vector3::lerp(from[i].scale, to.scale, weight)};
        place(*target, curves[i], blended);
    }
}

void ClipBinding::capture(std::vector<LocalPose>& pose) const {
    pose.clear();
    for (const Ref<Transform>& target : targets_) {
        const Transform* t = target.get();
        pose.push_back(t ? LocalPose{t->localPosition(), t->localRotation(), t->localScale()} : LocalPose{});
    }
}

} // namespace engine
