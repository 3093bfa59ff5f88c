#pragma once

#include "engine/time/Clock.h"
#include "engine/time/RoutineTask.h"

#include <cstdint>
#include <vector>

namespace engine {

class Component;

// Owns every running routine and resumes the due ones once per frame, in the order they were
// started. What each routine waits for is kept here, in one array walked in order, so deciding
// what is due reads no routine's frame; a routine's frame is touched only to resume it.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle start(Routine routine, Component* owner);
    void stop(std::uint64_t serial);
    void stopAll(Component* owner);
    bool isRunning(std::uint64_t serial) const;
    void resumeDue();
    std::size_t runningCount() const;

private:
    // What a routine waits for, walked every frame: 16 bytes, the point to resume and the kind of
    // wait. Finished once the routine has ended or been stopped.
    struct Wait {
        std::coroutine_handle<> resumePoint;
        detail::Wake wake = detail::Wake::Finished;
        bool stopRequested = false; // while it was running: it ends once it suspends
    };
    // The rest of a routine, read to start, stop and end it and for the waits that need more than
    // their kind. Sorted by serial.
    struct Entry {
        std::uint64_t serial = 0;
        Routine::Handle root;
        ObjectId owner;
        union {
            double wakeAt; // of a timed wait, on the clock the wait counts
            detail::WakeCondition condition;
        };
        Entry(std::uint64_t serial, Routine::Handle root, ObjectId owner)
            : serial(serial), root(root), owner(owner), wakeAt(0.0) {}
    };

    std::size_t find(std::uint64_t serial) const;
    // Of a routine waiting for anything but the next frame.
    bool isDue(std::size_t index, double time, double unscaledTime);
    // Resumes the routine at `index` up to its next wait and records that wait.
    void resume(std::size_t index);
    // The same for a routine that waited for the next frame, the common case: when it waits for
    // one again at the same point, nothing is recorded.
    void resumeFromFrameWait(std::size_t index);
    void afterResume(std::size_t index);
    void settle(std::size_t index);
    void finish(std::size_t index);
    void stopAt(std::size_t index);
    bool isResuming(std::size_t index) const;
    void sweepFinished();

    const Clock& clock_;
    // Two arrays side by side, one entry per routine.
    std::vector<Wait> waits_;
    std::vector<Entry> entries_;
    // Filled in by the awaiter of the routine being resumed.
    detail::Suspension suspension_;
    // The routine being resumed (or last resumed, until game code runs between resumes), and
    // those whose steps started it, innermost last: stopping one of them waits until it suspends.
    static constexpr std::size_t NotResuming = static_cast<std::size_t>(-1);
    std::size_t resuming_ = NotResuming;
    std::vector<std::size_t> startedFrom_;
    // Counts those deferred stops, so a resume sees whether one happened during it.
    std::uint64_t deferredStops_ = 0;
    std::uint64_t nextSerial_ = 1;
    // Routines started in a frame from this index on suspended in that frame: the frame's pass
    // leaves them for the next one.
    std::int64_t lastStartFrame_ = -1;
    std::size_t firstStartedInFrame_ = 0;
    bool hasFinished_ = false;
};

} // namespace engine
