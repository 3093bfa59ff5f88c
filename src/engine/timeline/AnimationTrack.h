#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/timeline/TimelineTrack.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Drives the Animator bound to its stream: inside a clip the clip poses the figure (and its
// root motion carries the object) in place of the animator's state machine; markers fire a
// trigger or switch the state machine to a state at their time.
class AnimationTrack final : public TimelineTrack {
public:
    explicit AnimationTrack(std::string streamName) : TimelineTrack(std::move(streamName)) {}

    // Plays `clip` from `start` for its own length, or for `duration` seconds when given (a
    // looping clip then repeats, another one holds its last pose).
    AnimationTrack& addClip(double start, std::shared_ptr<const AnimationClip> clip, double duration = 0.0);
    AnimationTrack& addTrigger(double time, std::string trigger);
    AnimationTrack& addStatePlay(double time, std::string state);

    TrackKind kind() const override { return TrackKind::Animation; }
    double end() const override;
    std::unique_ptr<TrackPlayer> makePlayer() const override;

private:
    class Player;
    struct Clip {
        TimelineInterval interval;
        std::shared_ptr<const AnimationClip> clip;
    };
    struct Marker {
        enum class Kind { Trigger, PlayState };
        double time = 0.0;
        Kind kind = Kind::Trigger;
        std::string name;
    };

    std::vector<Clip> clips_;
    std::vector<Marker> markers_;
};

} // namespace engine
