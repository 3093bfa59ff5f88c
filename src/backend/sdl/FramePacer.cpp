/*
 * Keeps a schedule of due times, sleeps until the next one and returns the time measured since the
 * previous frame began.
 */
#include "backend/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace backend::sdl {

FramePacer::FramePacer(std::function<Clock::time_point()> now,
                       std::function<void(Clock::time_point)> sleepUntil)
    : now_(std::move(now)), sleepUntil_(std::move(sleepUntil)) {}

void FramePacer::defaultSleep(Clock::time_point until) {
#ifdef __EMSCRIPTEN__
    // The browser paces the frames (one per animation frame); waiting here would freeze the page.
    (void)until;
#else
    std::this_thread::sleep_until(until);
#endif
}

int FramePacer::rateFor(int targetFrameRate) {
    return targetFrameRate > 0 ? std::min(targetFrameRate, HighestRate) : DefaultRate;
}

double FramePacer::nextFrame(int targetFrameRate) {
    auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / rateFor(targetFrameRate)));
    Clock::time_point now = now_();
    if (!started_) {
        started_ = true;
        // There is no earlier frame to measure from, so the first reports one period, 1/60 s at
        // the default rate, without sleeping.
        last_ = now - period;
        due_ = now;
    } else {
        // Stepping from the previous due time, not from now, keeps small oversleeps from adding
        // up.
        due_ += period;
        // With a 10 ms period and a last due time of 100, a frame at 125 exceeds 110 + 10, so the
        // schedule restarts at 125.
        if (due_ + period < now) {
            due_ = now;
        }
        if (due_ > now) {
            sleepUntil_(due_);
            now = now_();
        }
    }
    double elapsed = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return elapsed;
}

void FramePacer::restart() {
    started_ = false;
}

} // namespace backend::sdl
