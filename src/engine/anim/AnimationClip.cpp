/*
 * Holds an animation's curves by transform path, its root motion and its events in time order, and
 * converts play time into clip time or travelled distance. Play time may run past the clip's
 * length; sampleTime() and rootDisplacement() wrap it in the same way, so pose and travel stay in
 * step. The setters return the clip, so calls can be chained.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
    // Written as a negation so that NaN is refused too. The fmod and the division by length_ below
    // rely on this.
    if (!(length > 0.0f)) {
        throw std::invalid_argument("the animation clip \"" + name_ + "\" needs a length above zero");
    }
}

TransformCurves& AnimationClip::curvesFor(std::string_view path) {
    for (TransformCurves& curves : curves_) {
        if (curves.path == path) {
            return curves;
        }
    }
    // Adding a path may move the stored curves, so a returned reference holds just until the next
    // new path.
    curves_.push_back({std::string(path), {}, {}, {}});
    return curves_.back();
}

AnimationClip& AnimationClip::setPosition(std::string_view path, Vector3Curve curve) {
    curvesFor(path).position = std::move(curve);
    return *this;
}

AnimationClip& AnimationClip::setRotation(std::string_view path, Vector3Curve curve) {
    curvesFor(path).rotation = std::move(curve);
    return *this;
}

AnimationClip& AnimationClip::setScale(std::string_view path, Vector3Curve curve) {
    curvesFor(path).scale = std::move(curve);
    return *this;
}

AnimationClip& AnimationClip::setRootMotion(Vector3Curve displacement) {
    rootMotion_ = std::move(displacement);
    return *this;
}

AnimationClip& AnimationClip::addEvent(float time, std::string functionName, std::string stringParameter) {
    if (time < 0.0f || time > length_) {
        throw std::invalid_argument("the event \"" + functionName + "\" lies outside the clip \"" + name_ +
                                    "\"");
    }
    AnimationEvent event{time, std::move(functionName), std::move(stringParameter)};
    // The search lands after equal times: 0.5 added to 0.2, 0.5, 0.9 goes in at index 2.
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
    return *this;
}

float AnimationClip::sampleTime(double time, bool loop) const {
    if (!loop) {
        return static_cast<float>(std::clamp(time, 0.0, static_cast<double>(length_)));
    }
    // fmod keeps the sign of the time: with a length of 2, -0.5 stays -0.5 and is lifted to 1.5. A
    // time of exactly 2 gives 0.
    double wrapped = std::fmod(time, static_cast<double>(length_));
    return static_cast<float>(wrapped < 0.0 ? wrapped + length_ : wrapped);
}

Vector3 AnimationClip::rootDisplacement(double time, bool loop) const {
    if (rootMotion_.empty()) {
        return Vector3::zero();
    }
    Vector3 start = rootMotion_.evaluate(0.0f);
    if (!loop) {
        return rootMotion_.evaluate(sampleTime(time, false)) - start;
    }
    // With a length of 2 and an even travel of 3 units per pass, time 5 gives 2 laps, so 6 units
    // plus 1.5 for the second left over.
    double laps = std::floor(time / length_);
    Vector3 perLap = rootMotion_.evaluate(length_) - start;
    return perLap * static_cast<float>(laps) + rootMotion_.evaluate(sampleTime(time, true)) - start;
}

} // namespace engine
