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
    if (std::int64_t frame = clock_.frameCount(); frame != lastStartFrame_) {
        lastStartFrame_ = frame;
        firstStartedInFrame_ = waits_.size();
    }
    // A routine may start another one before it suspends: it then finds its record as it was,
    // with its slot where the arrays now put it.
    std::size_t starting = resumingIndex();
    detail::Suspension outer = std::exchange(suspension_, {});
    root.promise().suspension = &suspension_;
    std::uint64_t serial = nextSerial_++;
    waits_.push_back({root, detail::Wake::Frame});
    entries_.emplace_back(serial, root, owner ? owner->id() : ObjectId{});
    if (owner) {
        ++owner->routineCount_;
    }
    startedFrom_.push_back(starting);
    resume(waits_.back(), waits_.size() - 1);
    startedFrom_.pop_back();
    suspension_ = std::move(outer);
    if (starting != NotResuming) {
        // Looked at again once it suspends: it may have been stopped meanwhile.
        suspension_.slot = &waits_[starting];
        suspension_.changed = true;
    }
    return RoutineHandle{serial};
}

void RoutineScheduler::afterResume(std::size_t index) {
    suspension_.changed = false;
    if (waits_[index].wake == detail::Wake::Finished) {
        if (std::exception_ptr failure = std::exchange(suspension_.failure, {})) {
            Log::error("routine failed: " + describe(failure));
        }
        finish(index);
    } else if (entries_[index].stopRequested) {
        finish(index);
    } else {
        settle(index);
    }
}

// Adds to the wait its awaiter recorded what only the scheduler knows: the time it wakes at.
void RoutineScheduler::settle(std::size_t index) {
    Entry& entry = entries_[index];
    switch (waits_[index].wake) {
    case detail::Wake::ScaledTime:
        entry.wakeAt = clock_.time() + suspension_.seconds;
        break;
    case detail::Wake::RealTime:
        entry.wakeAt = clock_.unscaledTime() + suspension_.seconds;
        break;
    case detail::Wake::Condition:
        entry.condition = suspension_.condition;
        break;
    case detail::Wake::Frame:
    case detail::Wake::Finished:
        break;
    }
}

void RoutineScheduler::finish(std::size_t index) {
    waits_[index].wake = detail::Wake::Finished;
    Entry& entry = entries_[index];
    Routine::Handle root = std::exchange(entry.root, {});
    if (auto* component = static_cast<Component*>(Object::resolve(entry.owner))) {
        --component->routineCount_;
    }
    hasFinished_ = true;
    root.destroy();
}

std::size_t RoutineScheduler::find(std::uint64_t serial) const {
    auto found = std::lower_bound(entries_.begin(), entries_.end(), serial,
                                  [](const Entry& e, std::uint64_t s) { return e.serial < s; });
    bool live = found != entries_.end() && found->serial == serial && found->root;
    return live ? static_cast<std::size_t>(found - entries_.begin()) : entries_.size();
}

std::size_t RoutineScheduler::resumingIndex() const {
    return suspension_.slot ? static_cast<std::size_t>(suspension_.slot - waits_.data()) : NotResuming;
}

bool RoutineScheduler::isResuming(std::size_t index) const {
    return index == resumingIndex() ||
           std::find(startedFrom_.begin(), startedFrom_.end(), index) != startedFrom_.end();
}

void RoutineScheduler::stopAt(std::size_t index) {
    if (isResuming(index)) {
        entries_[index].stopRequested = true;
        suspension_.changed = true;
    } else {
        finish(index);
    }
}

void RoutineScheduler::stop(std::uint64_t serial) {
    if (std::size_t index = find(serial); index < entries_.size()) {
        stopAt(index);
    }
}

void RoutineScheduler::stopAll(Component* owner) {
    if (!owner || owner->routineCount_ == 0) {
        return;
    }
    ObjectId id = owner->id();
    for (std::size_t i = 0; i < entries_.size() && owner->routineCount_ > 0; ++i) {
        if (entries_[i].root && entries_[i].owner == id) {
            stopAt(i);
        }
    }
}

bool RoutineScheduler::isRunning(std::uint64_t serial) const {
    std::size_t index = find(serial);
    return index < entries_.size() && !entries_[index].stopRequested;
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return static_cast<bool>(e.root); }));
}

void RoutineScheduler::resumeIfDue(std::size_t index, double time, double unscaledTime) {
    // A condition may have stopped its own routine.
    if (isDue(index, time, unscaledTime) && waits_[index].wake != detail::Wake::Finished) {
        // Its awaiter records any wait but the next frame's.
        waits_[index].wake = detail::Wake::Frame;
        resume(waits_[index], index);
    }
}

bool RoutineScheduler::isDue(std::size_t index, double time, double unscaledTime) {
    switch (waits_[index].wake) {
    case detail::Wake::ScaledTime:
        return time + WakeTolerance >= entries_[index].wakeAt;
    case detail::Wake::RealTime:
        return unscaledTime + WakeTolerance >= entries_[index].wakeAt;
    case detail::Wake::Condition:
        // Game code: no routine is running while it runs.
        suspension_.slot = nullptr;
        return entries_[index].condition.holds(entries_[index].condition.context);
    case detail::Wake::Frame:
    case detail::Wake::Finished:
        return false;
    }
    return false;
}

void RoutineScheduler::resumeDue() {
    // Nothing resumes in the frame it suspended in: routines started in this frame, before this
    // pass or during it, wait for the next one.
    std::size_t count = lastStartFrame_ == clock_.frameCount() ? firstStartedInFrame_ : waits_.size();
    const double time = clock_.time();
    const double unscaledTime = clock_.unscaledTime();
    detail::WaitSlot* slot = waits_.data();
    for (std::size_t i = 0; i < count; ++i, ++slot) {
        if (slot->wake != detail::Wake::Frame) {
            resumeIfDue(i, time, unscaledTime);
        } else if (!resume(*slot, i)) {
            continue;
        }
        // What ran may have started routines, which moves the slots.
        slot = &waits_[i];
    }
    suspension_.slot = nullptr;
    if (hasFinished_) {
        sweepFinished();
    }
}

// Removes the ended routines from both arrays, keeping the order and the start-of-frame mark.
void RoutineScheduler::sweepFinished() {
    std::size_t kept = 0;
    std::size_t firstStarted = firstStartedInFrame_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].root) {
            if (i < firstStartedInFrame_) {
                --firstStarted;
            }
            continue;
        }
        waits_[kept] = waits_[i];
        entries_[kept] = entries_[i];
        ++kept;
    }
    waits_.resize(kept);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
    firstStartedInFrame_ = firstStarted;
    hasFinished_ = false;
}

bool RoutineHandle::isRunning() const { return serial_ != 0 && Runtime::current().routines().isRunning(serial_); }

void RoutineHandle::stop() {
    if (serial_ != 0) {
        Runtime::current().routines().stop(serial_);
    }
}

} // namespace engine
