/*
 * Ties each set of curves in a clip to one transform and poses it by sampling the curves and
 * writing the keyed channels. Targets, held values and the clip's curves share one index, and
 * capture fills its list in the same order, so applyBlended can pair a captured pose with its
 * transform by position. A target that is missing keeps its slot for that reason.
 */
#include "engine/anim/ClipBinding.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <cstring>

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
    // The t values are yaw × pitch; the return multiplies roll on the right. For (0, 90, 0)
    // degrees sy and cy are about 0.707, giving (0, 0.707, 0, 0.707).
    float tx = cy * sx, ty = sy * cx, tz = -sy * sx, tw = cy * cx;
    return {tx * cz + ty * sz, ty * cz - tx * sz, tw * sz + tz * cz, tw * cz - tz * sz};
}

// Compares bytes, not numbers: 0 and -0 count as different, which costs no more than a repeated
// write.
template <class T> bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The one value of a curve with a single key: what it evaluates to at every time.
template <class T> std::optional<T> heldValue(const Curve<T>& curve) {
    return curve.keys().size() == 1 ? std::optional<T>(curve.keys().front().value) : std::nullopt;
}

// A channel left unset here is either empty or changes over time; sample and place tell the two
// apart by asking the curve.
ClipBinding::Held holdOf(const TransformCurves& curves) {
    ClipBinding::Held held;
    held.position = heldValue(curves.position);
    if (std::optional<Vector3> degrees = heldValue(curves.rotation)) {
        held.rotation = fromEuler(*degrees);
        // Rounding can leave the computed quaternion slightly off unit length, so place compares
        // the transform with this normalised form; the raw one might never match and would be
        // written every frame.
        held.storedRotation = held.rotation->normalized();
    }
    held.scale = heldValue(curves.scale);
    return held;
}

LocalPose sample(const TransformCurves& curves, const ClipBinding::Held& held, const Transform& target,
                 float time) {
    // Starts from the current pose, so channels the clip does not key keep the transform's own
    // values.
    LocalPose pose{target.localPosition(), target.localRotation(), target.localScale()};
    if (held.position) {
        pose.position = *held.position;
    } else if (!curves.position.empty()) {
        pose.position = curves.position.evaluate(time);
    }
    if (held.rotation) {
        pose.rotation = *held.rotation;
    } else if (!curves.rotation.empty()) {
        // The angles are blended per axis before they become a rotation, so a turn follows its
        // keys: halfway between 0 and 350 degrees it is at 175, not on the short way round.
        pose.rotation = fromEuler(curves.rotation.evaluate(time));
    }
    if (held.scale) {
        pose.scale = *held.scale;
    } else if (!curves.scale.empty()) {
        pose.scale = curves.scale.evaluate(time);
    }
    return pose;
}

// Writing a value the transform already holds would change nothing but mark its subtree for
// recomputing, so a held value is only written where it is not there yet.
void place(Transform& target, const TransformCurves& curves, const ClipBinding::Held& held,
           const LocalPose& pose) {
    // An empty channel is never written and a changing one is written every time; only a held one
    // is compared first.
    if (!curves.position.empty() && !(held.position && sameBits(target.localPosition(), pose.position))) {
        target.setLocalPosition(pose.position);
    }
    if (!curves.rotation.empty() &&
        !(held.rotation && sameBits(target.localRotation(), held.storedRotation))) {
        target.setLocalRotation(pose.rotation);
    }
    if (!curves.scale.empty() && !(held.scale && sameBits(target.localScale(), pose.scale))) {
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
        // Added even when null, to keep the lists parallel to the clip's curves.
        targets_.emplace_back(target);
        held_.push_back(holdOf(curves));
    }
}

void ClipBinding::apply(float clipTime) const {
    const std::vector<TransformCurves>& curves = clip_->curves();
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        if (Transform* target = targets_[i].get()) {
            place(*target, curves[i], held_[i], sample(curves[i], held_[i], *target, clipTime));
        }
    }
}

void ClipBinding::applyBlended(float clipTime, const std::vector<LocalPose>& from, float weight) const {
    const std::vector<TransformCurves>& curves = clip_->curves();
    // Stops at the shorter list, so targets without a captured pose are left as they are.
    for (std::size_t i = 0; i < targets_.size() && i < from.size(); ++i) {
        Transform* target = targets_[i].get();
        if (!target) {
            continue;
        }
        LocalPose to = sample(curves[i], held_[i], *target, clipTime);
        LocalPose blended{Vector3::lerp(from[i].position, to.position, weight),
                          Quaternion::lerp(from[i].rotation, to.rotation, weight),
                          Vector3::lerp(from[i].scale, to.scale, weight)};
        // Passes no held values, so every keyed channel is written. Otherwise a transform already
        // at its held rotation would be skipped while the blend still asks for one nearer to
        // `from`.
        place(*target, curves[i], {}, blended);
    }
}

void ClipBinding::capture(std::vector<LocalPose>& pose) const {
    pose.clear();
    for (const Ref<Transform>& target : targets_) {
        const Transform* t = target.get();
        // A target that is gone gets a default pose as a placeholder, so later entries keep their
        // index.
        pose.push_back(t ? LocalPose{t->localPosition(), t->localRotation(), t->localScale()} : LocalPose{});
    }
}

} // namespace engine
