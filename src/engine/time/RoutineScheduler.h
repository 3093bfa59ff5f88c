#pragma once

#include "engine/time/Clock.h"
#include "engine/time/RoutineTask.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace engine {

class Component;

// Owns every running routine and resumes the due ones once per frame, in the order they were
// started. A routine waits by telling the scheduler, while it runs, what it waits for.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The scheduler of the running runtime.
    static RoutineScheduler& active() { return *active_; }

    RoutineHandle start(Routine routine, Component* owner);
    void stop(std::uint64_t serial);
    void stopAll(Component* owner);
    bool isRunning(std::uint64_t serial) const;
    void resumeDue();
    std::size_t runningCount() const;

    void suspend(std::coroutine_handle<> routine, double seconds, bool realtime) {
        Entry& entry = current();
        entry.wake = realtime ? Wake::RealTime : Wake::ScaledTime;
        entry.wakeAt = (realtime ? clock_.unscaledTime() : clock_.time()) + seconds;
        park(entry, routine);
    }
    void suspendForFrame(std::coroutine_handle<> routine) {
        Entry& entry = current();
        entry.wake = Wake::Frame;
        park(entry, routine);
    }
    void suspendUntil(std::coroutine_handle<> routine, detail::WakeCondition condition) {
        Entry& entry = current();
        entry.wake = Wake::Condition;
        entry.condition = condition;
        park(entry, routine);
    }

private:
    friend class Runtime;
    enum class Wake : std::uint8_t { Frame, ScaledTime, RealTime, Condition };

    struct Entry {
        std::uint64_t serial = 0;
        Routine::Handle root;
        std::coroutine_handle<> resumePoint;
        ObjectId owner;
        double wakeAt = 0.0;
        detail::WakeCondition condition;
        std::int64_t suspendedInFrame = 0;
        Wake wake = Wake::Frame;
        bool running = false;
        bool stopRequested = false;
    };

    static constexpr std::size_t NoEntry = static_cast<std::size_t>(-1);

    Entry& current() {
        if (current_ == NoEntry) {
            throw std::logic_error("a routine can only wait while the scheduler runs it");
        }
        return entries_[current_];
    }
    void park(Entry& entry, std::coroutine_handle<> routine) {
        entry.resumePoint = routine;
        entry.suspendedInFrame = clock_.frameCount();
    }
    Entry* find(std::uint64_t serial);
    const Entry* find(std::uint64_t serial) const;
    bool isDue(const Entry& entry) const;
    void run(std::size_t index);
    void finish(Entry& entry);

    static inline RoutineScheduler* active_ = nullptr;

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::size_t current_ = NoEntry;
    std::uint64_t nextSerial_ = 1;
    bool hasFinished_ = false;
};

} // namespace engine
