#pragma once

#include <cstdint>

namespace engine {

// The runtime's clocks. Scaled time is unscaled time multiplied by the time scale and by the game
// speed; physics steps advance by a fixed step of scaled time. The time scale is the games' own
// (slow motion); the game speed is the player's (a faster game), so each reads back as it was set.
class Clock {
public:
    static constexpr double FixedStep = 0.02;
    // A frame never advances game time by more than this (a stalled window must not jump the game).
    static constexpr double MaximumDelta = 1.0 / 3.0;

    void beginFrame(double unscaledDelta);
    // How many fixed steps the clock owes this frame; each one advances the fixed time.
    int takeFixedSteps();
    void beginFixedStep();
    void endFixedStep();

    std::int64_t frameCount() const { return frameCount_; }
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    double fixedTime() const { return fixedTime_; }
    float deltaTime() const { return inFixedStep_ ? static_cast<float>(FixedStep) : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    // Returns true when the value changed.
    bool setTimeScale(float scale);
    float gameSpeed() const { return gameSpeed_; }
    // Clamped to [MinimumGameSpeed, MaximumGameSpeed]; returns true when the value changed.
    bool setGameSpeed(float speed);
    static constexpr float MinimumGameSpeed = 0.1f;
    static constexpr float MaximumGameSpeed = 4.0f;
    // While paused no scaled time passes, whatever the time scale (a pause menu is open); real
    // time goes on.
    bool paused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }
    bool inFixedStep() const { return inFixedStep_; }

    // The clock of the running runtime.
    static const Clock& active() { return *active_; }
    // Its deltaTime(), kept apart: every update and routine of every frame reads it.
    static float activeDeltaTime() { return activeDeltaTime_; }

private:
    friend class Runtime;
    static inline Clock* active_ = nullptr;
    static inline float activeDeltaTime_ = 0.0f;

    void publishDeltaTime() const {
        if (active_ == this) {
            activeDeltaTime_ = deltaTime();
        }
    }

    std::int64_t frameCount_ = 0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedOwed_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    float gameSpeed_ = 1.0f;
    bool paused_ = false;
    bool inFixedStep_ = false;
};

// The game's view of the clocks of the running runtime.
class Time {
public:
    static float deltaTime() { return Clock::activeDeltaTime(); }
    static float unscaledDeltaTime() { return Clock::active().unscaledDeltaTime(); }
    static float time() { return static_cast<float>(Clock::active().time()); }
    static float unscaledTime() { return static_cast<float>(Clock::active().unscaledTime()); }
    static float realtimeSinceStartup() { return static_cast<float>(Clock::active().realtimeSinceStartup()); }
    static float fixedDeltaTime() { return static_cast<float>(Clock::FixedStep); }
    static float fixedTime() { return static_cast<float>(Clock::active().fixedTime()); }
    static float timeScale() { return Clock::active().timeScale(); }
    static void setTimeScale(float scale);
    static float gameSpeed() { return Clock::active().gameSpeed(); }
    static void setGameSpeed(float speed);
    static bool isPaused() { return Clock::active().paused(); }
    static void setPaused(bool paused);
    static std::int64_t frameCount() { return Clock::active().frameCount(); }
};

} // namespace engine
