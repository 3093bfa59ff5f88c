/*
 * Describes a tween as a caller-supplied Definition wrapped in a private Record that adds its
 * progress and settings. Callers keep the serial returned by start() and pass it to the setters,
 * isActive() and kill(); once the tween has ended, these calls find nothing and change nothing.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Clock;
class Fadable;

// Owns the running tweens and advances them once per frame.
class TweenSystem {
public:
    enum class Kind : std::uint8_t { Move, LocalMove, Scale, Fade, Value };

    struct Definition {
        Kind kind = Kind::Move;
        ObjectId target;
        // Used without a null check by Fade tweens, so they must set it; target still decides
        // whether the tween lives on.
        Fadable* fadable = nullptr;
        Vector3 to;
        // Only Value tweens keep what the caller puts here; the other kinds overwrite it at their
        // first step.
        Vector3 from;
        float duration = 0.0f;
        std::function<void(float)> onValue;
    };

    explicit TweenSystem(const Clock& clock);

    std::uint64_t start(Definition definition);
    void advance();
    int kill(ObjectId target, bool complete);
    void kill(std::uint64_t serial, bool complete);
    bool isActive(std::uint64_t serial) const;
    void setOnComplete(std::uint64_t serial, std::function<void()> callback);
    void setEase(std::uint64_t serial, Ease ease);
    void setUnscaled(std::uint64_t serial, bool unscaled);
    std::size_t activeCount() const;

private:
    struct Record {
        std::uint64_t serial = 0;
        Definition definition;
        std::function<void()> onComplete;
        float elapsed = 0.0f;
        Ease ease = DefaultEase;
        bool unscaled = false;
        bool started = false;
        bool alive = true;
    };

    Record* find(std::uint64_t serial);
    const Record* find(std::uint64_t serial) const;
    bool targetAlive(const Record& record) const;
    void captureStart(Record& record);
    void apply(Record& record, float eased);
    void finish(Record& record, bool runCompletion);

    const Clock& clock_;
    std::vector<Record> records_;
    // New tweens join at the start of the next advance, so no record moves while a callback of
    // it runs.
    std::vector<Record> starting_;
    // Starts at 1, so 0 matches no tween.
    std::uint64_t nextSerial_ = 1;
    bool hasDead_ = false;
};

} // namespace engine
