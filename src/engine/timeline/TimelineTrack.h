#pragma once

#include <memory>
#include <string>

namespace engine {

class Object;
class PlayableDirector;

enum class TrackKind { Animation, Float, Activation, Custom };

// A stretch of timeline time covered by one evaluation, in seconds.
struct TrackSpan {
    double from = 0.0;
    double to = 0.0;
    bool fromInclusive = false; // the first evaluation after a start or a loop also covers `from`
    bool atEnd = false;         // the last evaluation of a play: clips ending at the end still count
};

// A clip's place on its track: inside from `start` up to (not including) `end`, except in the
// last evaluation of a play, where a clip ending exactly at the end is still inside.
struct TimelineInterval {
    double start = 0.0;
    double end = 0.0;

    bool contains(double time, bool atEnd) const {
        return time >= start && (time < end || (atEnd && time <= end));
    }
};

// The per-play state of one track: made when a director starts playing, dropped when it stops.
// `binding` is the object bound to the track's stream name, or null.
class TrackPlayer {
public:
    virtual ~TrackPlayer() = default;
    virtual void start(PlayableDirector&, Object*) {}
    virtual void evaluate(PlayableDirector& director, Object* binding, const TrackSpan& span) = 0;
    virtual void pause(PlayableDirector&, Object*) {}
    virtual void resume(PlayableDirector&, Object*) {}
    virtual void stop(PlayableDirector&, Object*) {}
};

// One track of a timeline asset, bound per director through its output stream name.
class TimelineTrack {
public:
    explicit TimelineTrack(std::string streamName) : streamName_(std::move(streamName)) {}
    virtual ~TimelineTrack() = default;
    TimelineTrack(const TimelineTrack&) = delete;
    TimelineTrack& operator=(const TimelineTrack&) = delete;

    const std::string& streamName() const { return streamName_; }
    virtual TrackKind kind() const = 0;
    // Seconds at which the track's last clip or key ends.
    virtual double end() const = 0;
    virtual std::unique_ptr<TrackPlayer> makePlayer() const = 0;

private:
    std::string streamName_;
};

} // namespace engine
