#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

struct LocalPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();
};

// The transforms one clip drives below one animated object, found once by path. Paths the
// object does not have are reported when the binding is made and left out. A channel keyed by a
// single value (a limb held in its guard pose) is worked out once, and not written again while
// its transform still holds exactly that value.
class ClipBinding {
public:
    ClipBinding(std::shared_ptr<const AnimationClip> clip, Transform& root);

    const AnimationClip* clip() const { return clip_.get(); }

    // Poses every bound transform at `clipTime` seconds of the clip.
    void apply(float clipTime) const;
    // The same, blended from `from` (a capture of this binding) by `weight` in [0, 1].
    void applyBlended(float clipTime, const std::vector<LocalPose>& from, float weight) const;
    // The current local pose of every bound transform, in binding order.
    void capture(std::vector<LocalPose>& pose) const;

    // The channels of one transform that hold one value at every time.
    struct Held {
        std::optional<Vector3> position;
        std::optional<Quaternion> rotation; // as sampled
        Quaternion storedRotation;          // as the transform keeps it, normalised
        std::optional<Vector3> scale;
    };

private:
    std::shared_ptr<const AnimationClip> clip_;
    std::vector<Ref<Transform>> targets_; // parallel to the clip's curves
    std::vector<Held> held_;              // parallel to the clip's curves
};

} // namespace engine
