/*
 * Builds an animation clip by chained calls that each key one joint's rotation or the body's
 * position. The swing, settle and shift calls add the guard or zero keys at the ends, while turn
 * takes its keys as they are and notes the joint as keyed. The call to done comes last, because it
 * fills in whatever was not keyed.
 */
#include "scenes/tactics/fighters/ClipMaker.h"

#include "scenes/tactics/fighters/FighterFigure.h"

#include <algorithm>
#include <utility>

namespace scenes::tactics {

using engine::Vector3;
namespace f = figure;

const std::map<std::string_view, Vector3>& guardPose() {
    static const std::map<std::string_view, Vector3> pose = {
        {f::Body, {0, 0, 0}},       {f::Hips, {0, 0, 0}},       {f::Torso, {5, 0, 0}},
        {f::Head, {-3, 0, 0}},      {f::ArmL, {-40, 0, -10}},   {f::ArmR, {-40, 0, 10}},
        {f::ForearmL, {-95, 0, 0}}, {f::ForearmR, {-95, 0, 0}}, {f::LegL, {-8, 0, -4}},
        {f::LegR, {6, 0, 4}},       {f::ShinL, {10, 0, 0}},     {f::ShinR, {8, 0, 0}},
    };
    return pose;
}

ClipMaker::ClipMaker(std::string name, float length, bool loop)
    : clip_(std::make_shared<engine::AnimationClip>(std::move(name), length, loop)), length_(length) {}

ClipMaker& ClipMaker::swing(std::string_view joint, Keys keys) {
    // A joint missing from the guard pose makes at() throw. The added ends turn keys at 0.12 and
    // 0.3 in a 0.5 second clip into 0, 0.12, 0.3 and 0.5, so the given times must ascend between 0
    // and the length.
    Vector3 guard = guardPose().at(joint);
    keys.insert(keys.begin(), {0.0f, guard});
    keys.push_back({length_, guard});
    return turn(joint, std::move(keys));
}

ClipMaker& ClipMaker::settle(std::string_view joint, Keys keys) {
    keys.insert(keys.begin(), {0.0f, guardPose().at(joint)});
    return turn(joint, std::move(keys));
}

ClipMaker& ClipMaker::shift(Keys keys) {
    keys.insert(keys.begin(), {0.0f, Vector3::zero()});
    keys.push_back({length_, Vector3::zero()});
    clip_->setPosition(f::Body, engine::Vector3Curve(std::move(keys)));
    moved_ = true;
    return *this;
}

ClipMaker& ClipMaker::turn(std::string_view joint, Keys keys) {
    clip_->setRotation(joint, engine::Vector3Curve(std::move(keys)));
    keyed_.emplace_back(joint);
    return *this;
}

// The maker still holds the clip it hands out, so keying a joint after this would change the
// returned clip.
ClipRef ClipMaker::done() {
    for (const auto& [joint, guard] : guardPose()) {
        if (std::find(keyed_.begin(), keyed_.end(), joint) == keyed_.end()) {
            clip_->setRotation(joint, engine::Vector3Curve::constant(guard));
        }
    }
    if (!moved_) {
        clip_->setPosition(f::Body, engine::Vector3Curve::constant(Vector3::zero()));
    }
    return clip_;
}

} // namespace scenes::tactics
