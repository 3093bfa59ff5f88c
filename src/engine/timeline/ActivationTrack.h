#pragma once

#include "engine/timeline/TimelineTrack.h"

#include <vector>

namespace engine {

// What an activation track leaves behind when its director stops.
enum class PostPlayback {
    LeaveAsIs, // as the last evaluation left it
    Active,
    Inactive,
    Revert // as it was when the director started
};

// Keeps the bound object active inside its clips and inactive outside them while it plays.
class ActivationTrack final : public TimelineTrack {
public:
    explicit ActivationTrack(std::string streamName) : TimelineTrack(std::move(streamName)) {}

    ActivationTrack& addClip(double start, double end);
    ActivationTrack& setPostPlayback(PostPlayback postPlayback);

    TrackKind kind() const override { return TrackKind::Activation; }
    double end() const override;
    std::unique_ptr<TrackPlayer> makePlayer() const override;

private:
    class Player;

    std::vector<TimelineInterval> clips_;
    PostPlayback postPlayback_ = PostPlayback::LeaveAsIs;
};

} // namespace engine
