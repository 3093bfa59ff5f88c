#include "engine/time/RoutineScheduler.h"

#include "engine/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace engine {
namespace {

// Time stamps accumulate frame steps; a tolerance keeps a 0.5 s wait at 60 fps at 30 frames.
constexpr double WakeTolerance = 1e-7;

std::string describe(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : entries_) {
        if (entry.root) {
            entry.root.destroy();
        }
    }
}

RoutineHandle RoutineScheduler::start(Routine routine, Component* owner) {
    Routine::Handle root = routine.release();
    if (!root) {
        return {};
    }
    detail::WakeRecord& record = root.promise().own;
    record.resumePoint = root;
    record.suspendedInFrame = clock_.frameCount() - 1;
    Entry entry{nextSerial_++, root, owner ? owner->id() : ObjectId{}};
    entries_.push_back(entry);
    if (owner) {
        ++owner->routineCount_;
    }
    run(entries_.size() - 1);
    return RoutineHandle{entry.serial};
}

void RoutineScheduler::run(std::size_t index) {
    Routine::Handle root = entries_[index].root;
    detail::WakeRecord& record = recordOf(entries_[index]);
    record.running = true;
    record.resumePoint.resume();
    record.running = false;
    if (root.done() || record.stopRequested) {
        if (root.done() && root.promise().failure) {
            Log::error("routine failed: " + describe(root.promise().failure));
        }
        // Routines started meanwhile may have grown the vector: look the entry up again.
        finish(entries_[index]);
    }
}

void RoutineScheduler::finish(Entry& entry) {
    Routine::Handle root = std::exchange(entry.root, {});
    if (auto* owner = static_cast<Component*>(Object::resolve(entry.owner))) {
        --owner->routineCount_;
    }
    hasFinished_ = true;
    root.destroy();
}

RoutineScheduler::Entry* RoutineScheduler::find(std::uint64_t serial) {
    auto found = std::lower_bound(entries_.begin(), entries_.end(), serial,
                                  [](const Entry& e, std::uint64_t s) { return e.serial < s; });
    return found != entries_.end() && found->serial == serial && found->root ? &*found : nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::find(std::uint64_t serial) const {
    return const_cast<RoutineScheduler*>(this)->find(serial);
}

void RoutineScheduler::stop(std::uint64_t serial) {
    if (Entry* entry = find(serial)) {
        if (recordOf(*entry).running) {
            recordOf(*entry).stopRequested = true;
        } else {
            finish(*entry);
        }
    }
}

void RoutineScheduler::stopAll(Component* owner) {
    if (!owner || owner->routineCount_ == 0) {
        return;
    }
    ObjectId id = owner->id();
    for (std::size_t i = 0; i < entries_.size() && owner->routineCount_ > 0; ++i) {
        Entry& entry = entries_[i];
        if (!entry.root || entry.owner != id) {
            continue;
        }
        if (recordOf(entry).running) {
            recordOf(entry).stopRequested = true;
        } else {
            finish(entry);
        }
    }
}

bool RoutineScheduler::isRunning(std::uint64_t serial) const {
    const Entry* entry = find(serial);
    return entry && !recordOf(*entry).stopRequested;
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.root; }));
}

bool RoutineScheduler::isDue(const detail::WakeRecord& record, const Moment& now) {
    // Nothing resumes in the frame it suspended in.
    if (record.suspendedInFrame >= now.frame) {
        return false;
    }
    switch (record.wake) {
    case detail::Wake::Frame:
        return true;
    case detail::Wake::ScaledTime:
        return now.time + WakeTolerance >= record.wakeAt;
    case detail::Wake::RealTime:
        return now.unscaledTime + WakeTolerance >= record.wakeAt;
    case detail::Wake::Condition:
        return record.condition.holds(record.condition.context);
    }
    return false;
}

void RoutineScheduler::resumeDue() {
    // Routines started during this pass ran when they were started; they resume from next frame.
    std::size_t count = entries_.size();
    const Moment now{clock_.frameCount(), clock_.time(), clock_.unscaledTime()};
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = entries_[i];
        if (entry.root && isDue(recordOf(entry), now)) {
            run(i);
        }
    }
    if (hasFinished_) {
        std::erase_if(entries_, [](const Entry& e) { return !e.root; });
        hasFinished_ = false;
    }
}

bool RoutineHandle::isRunning() const { return serial_ != 0 && Runtime::current().routines().isRunning(serial_); }

void RoutineHandle::stop() {
    if (serial_ != 0) {
        Runtime::current().routines().stop(serial_);
    }
}

} // namespace engine
