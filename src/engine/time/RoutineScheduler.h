#pragma once

#include "engine/time/Clock.h"
#include "engine/time/RoutineTask.h"

#include <cstdint>
#include <vector>

namespace engine {

class Component;

// Owns every running routine and resumes the due ones once per frame, in the order they were
// started. A routine records what it waits for in its own frame (see detail::WakeRecord).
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

    // Records where a suspending routine resumes; its wait is already in the record.
    static void park(detail::WakeRecord& record, std::coroutine_handle<> routine) {
        record.resumePoint = routine;
        record.suspendedInFrame = Clock::active().frameCount();
    }

private:
    struct Entry {
        std::uint64_t serial = 0;
        Routine::Handle root;
        ObjectId owner;
    };

    // The clock readings of one routine pass.
    struct Moment {
        std::int64_t frame;
        double time;
        double unscaledTime;
    };

    static detail::WakeRecord& recordOf(const Entry& entry) { return entry.root.promise().own; }
    Entry* find(std::uint64_t serial);
    const Entry* find(std::uint64_t serial) const;
    static bool isDue(const detail::WakeRecord& record, const Moment& now);
    void run(std::size_t index);
    void finish(Entry& entry);

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::uint64_t nextSerial_ = 1;
    bool hasFinished_ = false;
};

} // namespace engine
