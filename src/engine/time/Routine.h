#pragma once

#include "engine/time/RoutineScheduler.h"
#include "engine/time/RoutineTask.h"

#include <type_traits>
#include <utility>

namespace engine {

// A resumable routine is a C++20 coroutine returning Routine that a component starts with
// startRoutine. Inside, `co_await wait(s)` waits s seconds of scaled time,
// `co_await waitRealtime(s)` s seconds of real time, `co_await nextFrame()` one frame,
// `co_await waitUntil(condition)` until the condition holds, and `co_await otherRoutine()` runs
// another routine to its end.
//
// Routines are member functions that take their parameters by value: the routine outlives the
// call that starts it.

namespace detail {

// Records a wait other than for the next frame, for the scheduler to settle once the step is
// over. Waiting for the next frame records nothing: a routine resumes with its slot reading that
// wait, and the slot always names the innermost routine running.
inline Suspension& suspend(Routine::Handle routine, Wake wake) {
    Suspension& suspension = *routine.promise().suspension;
    suspension.slot->wake = wake;
    suspension.changed = true;
    return suspension;
}

inline void suspendFor(Routine::Handle routine, Wake wake, double seconds) {
    suspend(routine, wake).seconds = seconds;
}

inline void suspendUntil(Routine::Handle routine, WakeCondition condition) {
    suspend(routine, Wake::Condition).condition = condition;
}

} // namespace detail

struct WaitSeconds {
    static constexpr bool IsRoutineWait = true;
    double seconds;
    bool realtime;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const {
        detail::suspendFor(routine, realtime ? detail::Wake::RealTime : detail::Wake::ScaledTime, seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitFrame {
    static constexpr bool IsRoutineWait = true;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle) const noexcept {}
    void await_resume() const noexcept {}
};

template <class Condition>
struct WaitUntil {
    static constexpr bool IsRoutineWait = true;
    Condition condition;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const {
        detail::suspendUntil(
            routine, {[](const void* self) { return static_cast<bool>(static_cast<const WaitUntil*>(self)->condition()); },
                      this});
    }
    void await_resume() const noexcept {}
};

// Scaled game time: slow motion stretches the wait. Even a wait of 0 lasts until the next frame.
inline WaitSeconds wait(float seconds) { return {seconds, false}; }
// Real time: unaffected by the time scale.
inline WaitSeconds waitRealtime(float seconds) { return {seconds, true}; }
inline WaitFrame nextFrame() { return {}; }
// Checked once per frame in the routine step, from the next frame on. The condition may capture
// only values without destructors (pointers, `this`, numbers): GCC 12 destroys a lambda that is
// a temporary of a co_await expression twice, so a captured shared_ptr or string would be freed
// twice. Keep what the condition needs alive elsewhere (a member, a local of the routine).
template <class Condition>
WaitUntil<Condition> waitUntil(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "waitUntil conditions may capture only trivially destructible values");
    return {std::move(condition)};
}

} // namespace engine
