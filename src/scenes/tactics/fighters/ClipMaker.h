#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/math/Vector3.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Writing the animation clips of the fighters' figure, joint by joint.
namespace scenes::tactics {

using Keys = std::vector<engine::Keyframe<engine::Vector3>>;
using ClipRef = std::shared_ptr<const engine::AnimationClip>;

// The guard stance every clip starts from and returns to, as joint angles in Euler degrees. On a
// hanging limb a negative x swings it forward and a positive z swings it towards +x; on the
// upright torso a positive x bends it forward and a positive z leans it towards -x; a positive y
// turns a part to its right.
const std::map<std::string_view, engine::Vector3>& guardPose();

// A clip of the figure's joints. Every joint the clip does not move holds the guard stance, so
// a clip never inherits the pose of the one before it.
class ClipMaker {
public:
    ClipMaker(std::string name, float length, bool loop = false);

    // Out of the guard stance through the given keys and back into it at the clip's end.
    ClipMaker& swing(std::string_view joint, Keys keys);
    // Out of the guard stance into the given keys, ending on the last one.
    ClipMaker& settle(std::string_view joint, Keys keys);
    // The body's offset from its feet, in its own axes, returning to zero at the end.
    ClipMaker& shift(Keys keys);
    ClipMaker& turn(std::string_view joint, Keys keys);

    ClipRef done();

private:
    std::shared_ptr<engine::AnimationClip> clip_;
    float length_;
    std::vector<std::string_view> keyed_;
    bool moved_ = false;
};

} // namespace scenes::tactics
