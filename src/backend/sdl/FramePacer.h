#pragma once

#include <chrono>
#include <functional>

namespace backend::sdl {

// Spaces frames evenly at a target rate and measures the real time each one covers. A frame
// that comes late is not made up for by hurrying the next ones.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    // The rate when the game asks for none (a target of -1 or 0), as on the phones the games target.
    static constexpr int DefaultRate = 60;
    static constexpr int HighestRate = 1000;

    // The clock and the wait are the system's unless a test supplies its own.
    FramePacer(std::function<Clock::time_point()> now = Clock::now,
               std::function<void(Clock::time_point)> sleepUntil = defaultSleep);

    // Waits until the next frame is due and returns the real seconds since the previous one began.
    double nextFrame(int targetFrameRate);
    // Forgets the time since the last frame (the game was held): the next frame covers one period.
    void restart();

    static int rateFor(int targetFrameRate);

private:
    static void defaultSleep(Clock::time_point until);

    std::function<Clock::time_point()> now_;
    std::function<void(Clock::time_point)> sleepUntil_;
    Clock::time_point last_{};
    Clock::time_point due_{};
    bool started_ = false;
};

} // namespace backend::sdl
