#include "engine/time/RoutineScheduler.h"

#include "engine/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cassert>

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
    Entry entry;
    entry.serial = nextSerial_++;
    entry.root = root;
    entry.resumePoint = root;
    entry.owner = owner ? owner->id() : ObjectId{};
    entry.suspendedInFrame = clock_.frameCount() - 1;
    entries_.push_back(entry);
    if (owner) {
        ++owner->routineCount_;
    }
    std::uint64_t serial = entry.serial;
    run(entries_.size() - 1);
    return RoutineHandle{serial};
}

void RoutineScheduler::run(std::size_t index) {
    std::size_t previous = current_;
    current_ = index;
    entries_[index].running = true;
    std::coroutine_handle<> resumePoint = entries_[index].resumePoint;
    resumePoint.resume();
    // Routines started meanwhile may have grown the vector: look the entry up again.
    Entry& entry = entries_[index];
    entry.running = false;
    current_ = previous;
    if (entry.root.done() || entry.stopRequested) {
        if (entry.root.done() && entry.root.promise().failure) {
            Log::error("routine failed: " + describe(entry.root.promise().failure));
        }
        finish(entry);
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
    Entry* entry = find(serial);
    if (!entry) {
        return;
    }
    if (entry->running) {
        entry->stopRequested = true;
    } else {
        finish(*entry);
    }
}

void RoutineScheduler::stopAll(Component* owner) {
    if (!owner || owner->routineCount_ == 0) {
        return;
    }
    ObjectId id = owner->id();
    for (std::size_t i = 0; i < entries_.size() && owner->routineCount_ > 0; ++i) {
        Entry& entry = entries_[i];
        if (entry.root && entry.owner == id) {
            if (entry.running) {
                entry.stopRequested = true;
            } else {
                finish(entry);
            }
        }
    }
}

bool RoutineScheduler::isRunning(std::uint64_t serial) const {
    const Entry* entry = find(serial);
    return entry && !entry->stopRequested;
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.root; }));
}

bool RoutineScheduler::isDue(const Entry& entry) const {
    if (!entry.root || entry.running || entry.suspendedInFrame >= clock_.frameCount()) {
        return false;
    }
    switch (entry.wake) {
    case Wake::Frame:
        return true;
    case Wake::ScaledTime:
        return clock_.time() + WakeTolerance >= entry.wakeAt;
    case Wake::RealTime:
        return clock_.unscaledTime() + WakeTolerance >= entry.wakeAt;
    case Wake::Condition:
        return entry.condition.holds(entry.condition.context);
    }
    return false;
}

void RoutineScheduler::resumeDue() {
    // Routines started during this pass first run when they are started, and next frame after.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (isDue(entries_[i])) {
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
