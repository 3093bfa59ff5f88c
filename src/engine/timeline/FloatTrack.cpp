/*
 * Samples a curve at the play head and pushes the value through a setter into the bound object.
 * Each play gets its own player, which reads the curve and setter from the shared track.
 * Evaluation and stopping go through one write step.
 */
#include "engine/timeline/FloatTrack.h"

#include "engine/platform/Log.h"
#include "engine/timeline/Binding.h"
#include "engine/timeline/PlayableDirector.h"

namespace engine {

class FloatTrack::Player final : public TrackPlayer {
public:
    explicit Player(const FloatTrack& track) : track_(track) {}

    void evaluate(PlayableDirector& director, Object* binding, const TrackSpan& span) override {
        write(director, binding, track_.curve_.evaluate(static_cast<float>(span.to)));
    }

    void stop(PlayableDirector& director, Object* binding) override {
        if (track_.valueOnStop_) {
            write(director, binding, *track_.valueOnStop_);
        }
    }

private:
    void write(PlayableDirector& director, Object* binding, float value) {
        if (!binding || bindingIsGoing(binding)) {
            return;
        }
        // The setter stands first in the condition so that it still runs after the warning;
        // swapping the two would stop driving the object once a single write had failed.
        if (!track_.setter_(*binding, value) && !reported_) {
            reported_ = true;
            Diagnostics::warning("the float track \"" + track_.streamName() + "\" of \"" + director.name() +
                                 "\" finds nothing to drive on its binding");
        }
    }

    // Held by reference, so the track has to outlive the player.
    const FloatTrack& track_;
    bool reported_ = false;
};

FloatTrack::FloatTrack(std::string streamName, AnimationCurve curve, FloatSetter setter)
    : TimelineTrack(std::move(streamName)), curve_(std::move(curve)), setter_(std::move(setter)) {}

FloatTrack& FloatTrack::setValueOnStop(float value) {
    valueOnStop_ = value;
    return *this;
}

std::unique_ptr<TrackPlayer> FloatTrack::makePlayer() const {
    return std::make_unique<Player>(*this);
}

} // namespace engine
