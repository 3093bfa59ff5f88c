/*
 * Checks frame pacing without waiting in real time. A hand-moved clock supplies the pacer's time
 * and sleep functions, so a test can add working time between calls to nextFrame and compare the
 * seconds each call reports with what the clock did.
 */
#include "backend/sdl/FramePacer.h"

#include <gtest/gtest.h>
#include <vector>

using backend::sdl::FramePacer;
using Clock = FramePacer::Clock;
using namespace std::chrono_literals;

namespace {

// A pacer on a clock that moves only when it sleeps or when the test says the game worked.
struct FakeTime {
    Clock::time_point now{};
    std::vector<Clock::duration> sleeps;

    // Both lambdas hold a pointer to this object, so it must outlive the pacer and must not be
    // moved or copied in its place.
    FramePacer pacer() {
        return FramePacer([this] { return now; },
                          [this](Clock::time_point until) {
                              sleeps.push_back(until - now);
                              now = until;
                          });
    }
};

} // namespace

TEST(FramePacer, FramesComeAtTheTargetRateAndReportTheTimeTheyCover) {
    FakeTime time;
    FramePacer pacer = time.pacer();
    EXPECT_NEAR(pacer.nextFrame(50), 0.02, 1e-9);
    // At 50 frames a second the period is 20 ms, so 5 ms of work leaves 15 ms to sleep. The single
    // recorded sleep also shows that the first call did not wait.
    time.now += 5ms; // the game's own work
    EXPECT_NEAR(pacer.nextFrame(50), 0.02, 1e-6);
    ASSERT_EQ(time.sleeps.size(), 1u);
    EXPECT_NEAR(std::chrono::duration<double>(time.sleeps[0]).count(), 0.015, 1e-6);
}

TEST(FramePacer, WithoutATargetItRunsAtSixty) {
    EXPECT_EQ(FramePacer::rateFor(-1), 60);
    EXPECT_EQ(FramePacer::rateFor(0), 60);
    EXPECT_EQ(FramePacer::rateFor(30), 30);
    FakeTime time;
    FramePacer pacer = time.pacer();
    pacer.nextFrame(-1);
    EXPECT_NEAR(pacer.nextFrame(-1), 1.0 / 60.0, 1e-6);
}

TEST(FramePacer, ALateFrameIsNotMadeUpForByHurrying) {
    FakeTime time;
    FramePacer pacer = time.pacer();
    pacer.nextFrame(50);
    time.now += 100ms; // a stall
    EXPECT_NEAR(pacer.nextFrame(50), 0.1, 1e-6);
    // Catching up would return at once here, because the frames due during the 100 ms stall are
    // already past.
    EXPECT_NEAR(pacer.nextFrame(50), 0.02, 1e-6) << "the next frame waits its full period";
}

TEST(FramePacer, AfterARestartThePausedTimeIsNotCounted) {
    FakeTime time;
    FramePacer pacer = time.pacer();
    pacer.nextFrame(60);
    time.now += 10s; // held while the window had no focus
    pacer.restart();
    EXPECT_NEAR(pacer.nextFrame(60), 1.0 / 60.0, 1e-6);
}
