/*
 * Runs game-supplied behaviours along the timeline, one for each clip that has a factory. The
 * player calls the factories as it is built and copies the intervals, so it keeps no reference to
 * the track. Its evaluate compares the play head with each interval and turns entering, being
 * inside and leaving into calls on the behaviour. A playing flag for each clip links the
 * evaluations and tells pause, resume and stop which behaviours to call.
 */
#include "engine/timeline/CustomTrack.h"

#include <algorithm>

namespace engine {

class CustomTrack::Player final : public TrackPlayer {
public:
    explicit Player(const CustomTrack& track) {
        for (const Clip& clip : track.clips_) {
            // A clip without a factory gets a null behaviour, which forEach passes over.
            live_.push_back({clip.factory ? clip.factory() : nullptr, clip.interval, false});
        }
    }

    void start(PlayableDirector& director, Object* binding) override {
        // The time passed is 0, so a clip that starts at 2 sees a local time of -2 here.
        forEach(director, binding, 0.0,
                [](Live& live, const PlayableFrame& frame) { live.behaviour->onGraphStart(frame); });
    }

    void evaluate(PlayableDirector& director, Object* binding, const TrackSpan& span) override {
        forEach(director, binding, span.to, [&](Live& live, const PlayableFrame& frame) {
            // Entering gives play and then process in the same evaluation; leaving gives a pause
            // and no process. A clip that falls wholly between two evaluated times gets no call.
            bool inside = live.interval.contains(span.to, span.atEnd);
            if (inside && !live.playing) {
                live.playing = true;
                live.behaviour->onBehaviourPlay(frame);
            }
            if (inside) {
                live.behaviour->processFrame(frame);
            } else if (live.playing) {
                live.playing = false;
                live.behaviour->onBehaviourPause(frame);
            }
        });
    }

    void pause(PlayableDirector& director, Object* binding) override {
        forEach(director, binding, lastTime_, [](Live& live, const PlayableFrame& frame) {
            // The flag stays set, so resume can find the behaviours to play again.
            if (live.playing) {
                live.behaviour->onBehaviourPause(frame);
            }
        });
    }

    void resume(PlayableDirector& director, Object* binding) override {
        forEach(director, binding, lastTime_, [](Live& live, const PlayableFrame& frame) {
            if (live.playing) {
                live.behaviour->onBehaviourPlay(frame);
            }
        });
    }

    void stop(PlayableDirector& director, Object* binding) override {
        forEach(director, binding, lastTime_, [](Live& live, const PlayableFrame& frame) {
            if (live.playing) {
                live.playing = false;
                live.behaviour->onBehaviourPause(frame);
            }
        });
        // A second pass, so all the playing behaviours have been paused before the first
        // onGraphStop.
        forEach(director, binding, lastTime_,
                [](Live& live, const PlayableFrame& frame) { live.behaviour->onGraphStop(frame); });
    }

private:
    struct Live {
        std::shared_ptr<PlayableBehaviour> behaviour;
        TimelineInterval interval;
        bool playing;
    };

    // Runs `hook` for every clip that has a behaviour, at timeline time `time`.
    template <class Hook> void forEach(PlayableDirector& director, Object* binding, double time, Hook hook) {
        // Kept for pause, resume and stop, which are given no span and report the last time used
        // here.
        lastTime_ = time;
        for (Live& live : live_) {
            if (live.behaviour) {
                // The local time is not clamped: a clip from 2 to 5 left at 6 gets time 4 with a
                // duration of 3.
                hook(live, PlayableFrame{director, binding, time - live.interval.start,
                                         live.interval.end - live.interval.start});
            }
        }
    }

    std::vector<Live> live_;
    double lastTime_ = 0.0;
};

CustomTrack& CustomTrack::addClip(double start, double end, BehaviourFactory factory) {
    clips_.push_back({{start, end}, std::move(factory)});
    return *this;
}

double CustomTrack::end() const {
    double last = 0.0;
    for (const Clip& clip : clips_) {
        last = std::max(last, clip.interval.end);
    }
    return last;
}

std::unique_ptr<TrackPlayer> CustomTrack::makePlayer() const {
    return std::make_unique<Player>(*this);
}

} // namespace engine
