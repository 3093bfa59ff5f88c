#pragma once

#include "engine/compat/Coroutine.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

// What a suspended routine waits for, when it waits for a condition.
struct WakeCondition {
    bool (*holds)(const void*) = nullptr;
    const void* context = nullptr;
};

enum class Wake : std::uint8_t { Frame, ScaledTime, RealTime, Condition, Finished };

// What a routine waits for, in the array the scheduler walks every frame: the point to resume
// and the kind of wait. A routine awaited inside another suspends in its own frame, so the point
// is the innermost routine of the chain: set as one routine awaits another, and given back to
// the caller as the awaited one ends.
struct WaitSlot {
    std::coroutine_handle<> resumePoint;
    Wake wake = Wake::Finished;
};

// How the routine being resumed suspends, written by its awaiters while the scheduler resumes it:
// routines keep no wait of their own, so the scheduler decides what is due without touching
// their frames.
struct Suspension {
    // The slot of the routine being resumed, which its awaiters write in place; null between
    // steps.
    WaitSlot* slot = nullptr;
    // Set by whatever the scheduler must act on once the step is over: a wait other than for the
    // next frame, the routine's end, a stop or a start during the step. A routine that waits for
    // the next frame again leaves it clear, and costs the scheduler nothing more.
    bool changed = false;
    double seconds = 0.0; // of a timed wait, from the moment of suspending
    WakeCondition condition;
    // Thrown out of a routine: rethrown in the routine awaiting it, or reported once the
    // outermost one ends. Kept here rather than in each frame, so small routines fit one cache line.
    std::exception_ptr failure;
};

} // namespace detail

// The coroutine type of routines; see engine/time/Routine.h for how to write one.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        // Where the routine's awaiters say how it suspends: the scheduler's record, shared by the
        // routines awaited inside it.
        detail::Suspension* suspension = nullptr;

        // Frames come from a pool of fixed-size blocks: starting a routine in play does not
        // touch the heap once the pool has grown, and frames sit close together in memory.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ResumeCaller {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                    promise_type& promise = done.promise();
                    if (promise.continuation) {
                        promise.suspension->slot->resumePoint = promise.continuation;
                        return promise.continuation;
                    }
                    if (promise.suspension) {
                        promise.suspension->slot->wake = detail::Wake::Finished;
                        promise.suspension->changed = true;
                    }
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ResumeCaller{};
        }
        void return_void() {}
        void unhandled_exception() { suspension->failure = std::current_exception(); }

        // A routine waits only on the engine's waits and on other routines: each records how
        // its routine suspends, so the scheduler never has to guess.
        template <class Wait>
        Wait&& await_transform(Wait&& wait) noexcept {
            static_assert(std::remove_cvref_t<Wait>::IsRoutineWait,
                          "a routine can co_await only wait(), waitRealtime(), nextFrame(), waitUntil(), a web "
                          "request or another routine");
            return std::forward<Wait>(wait);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Awaiting a routine runs it inside the caller; a failure inside it fails the caller.
    static constexpr bool IsRoutineWait = true;
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) noexcept {
        handle_.promise().continuation = caller;
        handle_.promise().suspension = caller.promise().suspension;
        handle_.promise().suspension->slot->resumePoint = handle_;
        return handle_;
    }
    void await_resume() const {
        detail::Suspension* suspension = handle_ ? handle_.promise().suspension : nullptr;
        if (suspension && suspension->failure) {
            std::rethrow_exception(std::exchange(suspension->failure, {}));
        }
    }

    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
};

// Stops a running routine; empty once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t serial) : serial_(serial) {}

    bool isRunning() const;
    void stop();
    std::uint64_t serial() const { return serial_; }
    explicit operator bool() const { return isRunning(); }

private:
    std::uint64_t serial_ = 0;
};

} // namespace engine
