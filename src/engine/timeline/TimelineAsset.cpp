/*
 * Builds a timeline from tracks kept in the order they were added, and works out its length and
 * its list of bindable outputs from them.
 */
#include "engine/timeline/TimelineAsset.h"

#include <algorithm>

namespace engine {

AnimationTrack& TimelineAsset::addAnimationTrack(std::string streamName) {
    return add<AnimationTrack>(std::move(streamName));
}

FloatTrack& TimelineAsset::addFloatTrack(std::string streamName, AnimationCurve curve, FloatSetter setter) {
    return add<FloatTrack>(std::move(streamName), std::move(curve), std::move(setter));
}

ActivationTrack& TimelineAsset::addActivationTrack(std::string streamName) {
    return add<ActivationTrack>(std::move(streamName));
}

CustomTrack& TimelineAsset::addCustomTrack(std::string streamName) {
    return add<CustomTrack>(std::move(streamName));
}

double TimelineAsset::duration() const {
    // A fixed length wins even when tracks run longer, and a negative one becomes 0. Without it,
    // tracks ending at 4 and 6.5 give 6.5, and a timeline with no tracks gives 0.
    if (duration_) {
        return std::max(0.0, *duration_);
    }
    double last = 0.0;
    for (const auto& track : tracks_) {
        last = std::max(last, track->end());
    }
    return last;
}

std::vector<PlayableOutput> TimelineAsset::outputs() const {
    std::vector<PlayableOutput> outputs;
    for (const auto& track : tracks_) {
        outputs.push_back({track->streamName(), track->kind()});
    }
    return outputs;
}

} // namespace engine
