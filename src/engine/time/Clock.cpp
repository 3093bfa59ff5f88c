/*
 * Turns each frame's real duration into scaled time, and scaled time into fixed steps. beginFrame
 * adds to the debt that takeFixedSteps pays off in whole steps; beginFixedStep and endFixedStep
 * bracket one step, during which the clock reads fixed time. The Time setters trace a value only
 * when it changes.
 */
#include "engine/time/Clock.h"

#include "engine/Runtime.h"
#include "engine/platform/Trace.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Clock::beginFrame(double unscaledDelta) {
    ++frameCount_;
    realtime_ += unscaledDelta;
    // With nothing owed before, a frame of 0.5 s at time scale 0.5 and game speed 2 adds 0.5 to
    // realtime_ but 1/3 to the other clocks; 16 steps fall due and about 0.013 s stays owed.
    double delta = std::min(unscaledDelta, MaximumDelta);
    unscaledDeltaTime_ = static_cast<float>(delta);
    unscaledTime_ += delta;
    double scaled = paused_ ? 0.0 : delta * timeScale_ * gameSpeed_;
    deltaTime_ = static_cast<float>(scaled);
    time_ += scaled;
    fixedOwed_ += scaled;
    publishDeltaTime();
}

int Clock::takeFixedSteps() {
    // A tiny tolerance keeps 0.02 s frames from alternating between zero and two steps.
    int steps = static_cast<int>(std::floor((fixedOwed_ + 1e-9) / FixedStep));
    fixedOwed_ -= steps * FixedStep;
    return steps;
}

void Clock::beginFixedStep() {
    fixedTime_ += FixedStep;
    inFixedStep_ = true;
    publishDeltaTime();
}

void Clock::endFixedStep() {
    inFixedStep_ = false;
    publishDeltaTime();
}

bool Clock::setTimeScale(float scale) {
    scale = std::max(scale, 0.0f);
    if (scale == timeScale_) {
        return false;
    }
    timeScale_ = scale;
    return true;
}

bool Clock::setGameSpeed(float speed) {
    // NaN would pass through clamp, since its comparisons with NaN are false.
    if (std::isnan(speed)) {
        return false;
    }
    speed = std::clamp(speed, MinimumGameSpeed, MaximumGameSpeed);
    if (speed == gameSpeed_) {
        return false;
    }
    gameSpeed_ = speed;
    return true;
}

void Time::setTimeScale(float scale) {
    if (Runtime::current().clock().setTimeScale(scale)) {
        Trace::record("time_scale", {{"value", Runtime::current().clock().timeScale()}});
    }
}

void Time::setGameSpeed(float speed) {
    if (Runtime::current().clock().setGameSpeed(speed)) {
        Trace::record("game_speed", {{"value", Runtime::current().clock().gameSpeed()}});
    }
}

void Time::setPaused(bool paused) {
    Clock& clock = Runtime::current().clock();
    if (clock.paused() != paused) {
        clock.setPaused(paused);
        Trace::record("pause", {{"paused", paused}});
    }
}

} // namespace engine
