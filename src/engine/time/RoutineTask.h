#pragma once

#include "engine/compat/Coroutine.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

namespace detail {

// What a suspended routine waits for, when it waits for a condition.
struct WakeCondition {
    bool (*holds)(const void*) = nullptr;
    const void* context = nullptr;
};

enum class Wake : std::uint8_t { Frame, ScaledTime, RealTime, Condition };

// The wait of a running routine. It lives in the outermost routine's frame; routines awaited
// inside it write their waits there too, so a wait is recorded without looking anything up.
struct WakeRecord {
    std::coroutine_handle<> resumePoint;
    double wakeAt = 0.0;
    WakeCondition condition;
    std::int64_t suspendedInFrame = 0;
    Wake wake = Wake::Frame;
    bool running = false;
    bool stopRequested = false;
};

} // namespace detail

// The coroutine type of routines; see engine/time/Routine.h for how to write one.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr failure;
        detail::WakeRecord own;
        detail::WakeRecord* record = &own;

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
                    std::coroutine_handle<> caller = done.promise().continuation;
                    return caller ? caller : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ResumeCaller{};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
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
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) noexcept {
        handle_.promise().continuation = caller;
        handle_.promise().record = caller.promise().record;
        return handle_;
    }
    void await_resume() const {
        if (handle_ && handle_.promise().failure) {
            std::rethrow_exception(handle_.promise().failure);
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
