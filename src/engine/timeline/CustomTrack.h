#pragma once

#include "engine/timeline/PlayableBehaviour.h"
#include "engine/timeline/TimelineTrack.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Makes a fresh behaviour for one clip; settings of the clip (a flag of its asset, say) are
// captured by the factory.
using BehaviourFactory = std::function<std::shared_ptr<PlayableBehaviour>()>;

// A track of custom clips whose behaviours are game code (see PlayableBehaviour).
class CustomTrack final : public TimelineTrack {
public:
    explicit CustomTrack(std::string streamName) : TimelineTrack(std::move(streamName)) {}

    CustomTrack& addClip(double start, double end, BehaviourFactory factory);

    TrackKind kind() const override { return TrackKind::Custom; }
    double end() const override;
    std::unique_ptr<TrackPlayer> makePlayer() const override;

private:
    class Player;
    struct Clip {
        TimelineInterval interval;
        BehaviourFactory factory;
    };

    std::vector<Clip> clips_;
};

} // namespace engine
