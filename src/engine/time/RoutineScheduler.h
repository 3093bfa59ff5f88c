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
    // The rest of a routine, read to start, stop and end it and for the waits that need more than
    // their kind. Sorted by serial; one beside each wait slot.
    struct Entry {
        std::uint64_t serial = 0;
        Routine::Handle root;
        ObjectId owner;
        bool stopRequested = false; // while it was running: it ends once it suspends
        union {
            double wakeAt; // of a timed wait, on the clock the wait counts
            detail::WakeCondition condition;
        };
        Entry(std::uint64_t serial, Routine::Handle root, ObjectId owner)
            : serial(serial), root(root), owner(owner), wakeAt(0.0) {}
    };

    static constexpr std::size_t NotResuming = static_cast<std::size_t>(-1);

    std::size_t find(std::uint64_t serial) const;
    // Of a routine waiting for anything but the next frame.
    bool isDue(std::size_t index, double time, double unscaledTime);
    // Out of line: the walk over the slots stays small.
    [[gnu::noinline]] void resumeIfDue(std::size_t index, double time, double unscaledTime);
    // Resumes the routine in `slot`, at `index`, up to its next wait, which its awaiters record in
    // the slot; the slot reads "next frame" as the routine resumes, so that wait records nothing.
    // True when the scheduler had to act on the step, which may have moved the slots.
    bool resume(detail::WaitSlot& slot, std::size_t index) {
        suspension_.slot = &slot;
        slot.resumePoint.resume();
        if (!suspension_.changed) {
            return false;
        }
        afterResume(index);
        return true;
    }
    void afterResume(std::size_t index);
    void settle(std::size_t index);
    void finish(std::size_t index);
    void stopAt(std::size_t index);
    std::size_t resumingIndex() const;
    bool isResuming(std::size_t index) const;
    void sweepFinished();

    const Clock& clock_;
    // Two arrays side by side, one element per routine. A wait slot moves only when a routine
    // starts (the array grows) or at the end of a pass (ended routines are swept out).
    std::vector<detail::WaitSlot> waits_;
    std::vector<Entry> entries_;
    // Filled in by the awaiters of the routine being resumed. Its slot marks that routine as
    // running: stopping it then waits until it suspends.
    detail::Suspension suspension_;
    // The routines whose steps started the one running, innermost last: they are running too.
    std::vector<std::size_t> startedFrom_;
    std::uint64_t nextSerial_ = 1;
    // Routines started in a frame from this index on suspended in that frame: the frame's pass
    // leaves them for the next one.
    std::int64_t lastStartFrame_ = -1;
    std::size_t firstStartedInFrame_ = 0;
    bool hasFinished_ = false;
};

} // namespace engine
