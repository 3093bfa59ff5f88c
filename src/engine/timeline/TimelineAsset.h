#pragma once

#include "engine/timeline/ActivationTrack.h"
#include "engine/timeline/AnimationTrack.h"
#include "engine/timeline/CustomTrack.h"
#include "engine/timeline/FloatTrack.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One output of a timeline: a track's stream name, which a director binds to a scene object.
struct PlayableOutput {
    std::string streamName;
    TrackKind kind;
};

// A cut-scene made in code: tracks in the order added and a duration, shared by the directors
// that play it.
class TimelineAsset {
public:
    explicit TimelineAsset(std::string name = "Timeline") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    AnimationTrack& addAnimationTrack(std::string streamName);
    FloatTrack& addFloatTrack(std::string streamName, AnimationCurve curve, FloatSetter setter);
    ActivationTrack& addActivationTrack(std::string streamName);
    CustomTrack& addCustomTrack(std::string streamName);

    // A fixed length in seconds; without one the timeline lasts until its last clip or key ends.
    void setDuration(double seconds) { duration_ = seconds; }
    double duration() const;

    const std::vector<std::unique_ptr<TimelineTrack>>& tracks() const { return tracks_; }
    std::vector<PlayableOutput> outputs() const;

private:
    template <class Track, class... Args> Track& add(Args&&... args) {
        tracks_.push_back(std::make_unique<Track>(std::forward<Args>(args)...));
        return static_cast<Track&>(*tracks_.back());
    }

    std::string name_;
    std::vector<std::unique_ptr<TimelineTrack>> tracks_;
    std::optional<double> duration_;
};

} // namespace engine
