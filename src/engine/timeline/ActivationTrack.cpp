/*
 * Switches the bound object on while the play head is inside one of the track's clips and off
 * elsewhere. The track makes the player, which reads the clips and the setting through a
 * reference, so the track must outlive it. The player's start has to run before its first
 * evaluate, because it records the state that stop may put back.
 */
#include "engine/timeline/ActivationTrack.h"

#include "engine/timeline/Binding.h"

#include <algorithm>

namespace engine {

class ActivationTrack::Player final : public TrackPlayer {
public:
    explicit Player(const ActivationTrack& track) : track_(track) {}

    void start(PlayableDirector&, Object* binding) override {
        if (GameObject* object = bindingAs<GameObject>(binding)) {
            wasActive_ = object->activeSelf();
        }
    }

    // Only the end of the span counts. With clips 1 to 2 and 3 to 4, a span from 0.5 to 2.5 leaves
    // the object inactive, although it passed over the first clip.
    void evaluate(PlayableDirector&, Object* binding, const TrackSpan& span) override {
        bool inside =
            std::any_of(track_.clips_.begin(), track_.clips_.end(),
                        [&](const TimelineInterval& clip) { return clip.contains(span.to, span.atEnd); });
        setActive(binding, inside);
    }

    void stop(PlayableDirector&, Object* binding) override {
        switch (track_.postPlayback_) {
        case PostPlayback::LeaveAsIs:
            break;
        case PostPlayback::Active:
            setActive(binding, true);
            break;
        case PostPlayback::Inactive:
            setActive(binding, false);
            break;
        case PostPlayback::Revert:
            setActive(binding, wasActive_);
            break;
        }
    }

private:
    static void setActive(Object* binding, bool active) {
        GameObject* object = bindingAs<GameObject>(binding);
        // Calls setActive only on a change, so evaluating every frame does not repeat it.
        if (object && object->activeSelf() != active) {
            object->setActive(active);
        }
    }

    const ActivationTrack& track_;
    bool wasActive_ = false;
};

ActivationTrack& ActivationTrack::addClip(double start, double end) {
    clips_.push_back({start, end});
    return *this;
}

ActivationTrack& ActivationTrack::setPostPlayback(PostPlayback postPlayback) {
    postPlayback_ = postPlayback;
    return *this;
}

double ActivationTrack::end() const {
    double last = 0.0;
    for (const TimelineInterval& clip : clips_) {
        last = std::max(last, clip.end);
    }
    return last;
}

std::unique_ptr<TrackPlayer> ActivationTrack::makePlayer() const {
    return std::make_unique<Player>(*this);
}

} // namespace engine
