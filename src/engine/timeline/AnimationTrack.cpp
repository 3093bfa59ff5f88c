/*
 * Each evaluation fires the markers its span passed, then poses the bound animator from the clip
 * at the span's end. The player remembers which clip it set and on which animator, so it can
 * finish a clip the play head leaves and let the animator go when the binding changes or playback
 * stops. It points into the track's own clip list, so the track must outlive it and gain no clips
 * meanwhile.
 */
#include "engine/timeline/AnimationTrack.h"

#include "engine/anim/Animator.h"
#include "engine/timeline/Binding.h"

#include <algorithm>

namespace engine {

class AnimationTrack::Player final : public TrackPlayer {
public:
    explicit Player(const AnimationTrack& track) : track_(track) {}

    void evaluate(PlayableDirector&, Object* binding, const TrackSpan& span) override {
        Animator* animator = bindingAs<Animator>(binding);
        // When the binding changes, the animator driven before is let go without the end pose that
        // finishCurrent would give it.
        if (driven_.get() != animator) {
            release();
        }
        if (!animator) {
            return;
        }
        fireMarkers(*animator, span);
        const Clip* next = clipAt(span);
        // Has to come before the next clip is set: finishCurrent ends by clearing the timeline
        // clip, which would drop the new one.
        if (next != current_) {
            finishCurrent(*animator);
        }
        if (next) {
            // The clip gets its own time: one that starts at 2.0 is posed at 1.5 when the span
            // ends at 3.5.
            animator->setTimelineClip(next->clip, static_cast<float>(span.to - next->interval.start));
            current_ = next;
            driven_ = animator;
        }
    }

    void stop(PlayableDirector&, Object*) override { release(); }

private:
    void fireMarkers(Animator& animator, const TrackSpan& span) const {
        for (const Marker& marker : track_.markers_) {
            // The start is normally left out, so a marker at 2.0 fires in the span 1.5 to 2.0 and
            // not again in 2.0 to 2.5.
            bool after = span.fromInclusive ? marker.time >= span.from : marker.time > span.from;
            if (!after || marker.time > span.to) {
                continue;
            }
            if (marker.kind == Marker::Kind::Trigger) {
                animator.setTrigger(marker.name);
            } else {
                animator.play(marker.name);
            }
        }
    }

    // Where clips overlap, the one added first wins.
    const Clip* clipAt(const TrackSpan& span) const {
        for (const Clip& clip : track_.clips_) {
            if (clip.interval.contains(span.to, span.atEnd)) {
                return &clip;
            }
        }
        return nullptr;
    }

    // A clip the play head has left ends on its last pose, with all of its root motion.
    void finishCurrent(Animator& animator) {
        if (current_) {
            animator.setTimelineClip(current_->clip,
                                     static_cast<float>(current_->interval.end - current_->interval.start));
            animator.clearTimelineClip();
        }
        current_ = nullptr;
    }

    void release() {
        if (Animator* animator = driven_.get()) {
            animator->clearTimelineClip();
        }
        driven_.reset();
        current_ = nullptr;
    }

    const AnimationTrack& track_;
    Ref<Animator> driven_;
    const Clip* current_ = nullptr;
};

AnimationTrack& AnimationTrack::addClip(double start, std::shared_ptr<const AnimationClip> clip,
                                        double duration) {
    // A zero or negative duration takes the clip's own length, so the clip must not be null then.
    double length = duration > 0.0 ? duration : clip->length();
    clips_.push_back({{start, start + length}, std::move(clip)});
    return *this;
}

AnimationTrack& AnimationTrack::addTrigger(double time, std::string trigger) {
    markers_.push_back({time, Marker::Kind::Trigger, std::move(trigger)});
    return *this;
}

AnimationTrack& AnimationTrack::addStatePlay(double time, std::string state) {
    markers_.push_back({time, Marker::Kind::PlayState, std::move(state)});
    return *this;
}

double AnimationTrack::end() const {
    double last = 0.0;
    for (const Clip& clip : clips_) {
        last = std::max(last, clip.interval.end);
    }
    for (const Marker& marker : markers_) {
        last = std::max(last, marker.time);
    }
    return last;
}

std::unique_ptr<TrackPlayer> AnimationTrack::makePlayer() const {
    return std::make_unique<Player>(*this);
}

} // namespace engine
