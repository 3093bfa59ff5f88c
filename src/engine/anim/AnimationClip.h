#pragma once

#include "engine/anim/Curve.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A call an animation makes at a moment of its clip: the handler named `functionName` on the
// animated object receives `stringParameter` (see AnimationEventReceiver).
struct AnimationEvent {
    float time = 0.0f; // seconds from the clip's start
    std::string functionName;
    std::string stringParameter;
};

// The curves of one transform below the animated object. An empty curve leaves its channel alone.
struct TransformCurves {
    std::string path;      // "Body/ArmR"; empty for the animated object itself
    Vector3Curve position; // local position, units
    Vector3Curve rotation; // local rotation, Euler degrees (each angle blends on its own)
    Vector3Curve scale;    // local scale
};

// An animation asset made in code: curves over `length` seconds that pose child transforms,
// optionally the travel of the animated object itself (root motion), and events at clip times.
class AnimationClip {
public:
    // Throws std::invalid_argument unless `length` is above zero.
    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool isLooping() const { return loop_; }

    AnimationClip& setPosition(std::string_view path, Vector3Curve curve);
    AnimationClip& setRotation(std::string_view path, Vector3Curve curve);
    AnimationClip& setScale(std::string_view path, Vector3Curve curve);
    // The animated object's displacement from where the clip started, in the object's own axes
    // (x right, y up, z forward). Applied only where root motion is switched on.
    AnimationClip& setRootMotion(Vector3Curve displacement);
    // Throws std::invalid_argument when `time` lies outside [0, length].
    AnimationClip& addEvent(float time, std::string functionName, std::string stringParameter = {});

    const std::vector<TransformCurves>& curves() const { return curves_; }
    bool hasRootMotion() const { return !rootMotion_.empty(); }
    // Events in time order (events at the same time keep the order they were added in).
    const std::vector<AnimationEvent>& events() const { return events_; }

    // The clip time shown after `time` seconds of play: wrapped when looping, else held at the end.
    float sampleTime(double time, bool loop) const;
    // Root displacement after `time` seconds of play; when looping each lap adds one whole pass.
    Vector3 rootDisplacement(double time, bool loop) const;

private:
    TransformCurves& curvesFor(std::string_view path);

    std::string name_;
    float length_;
    bool loop_;
    std::vector<TransformCurves> curves_;
    Vector3Curve rootMotion_;
    std::vector<AnimationEvent> events_;
};

} // namespace engine
