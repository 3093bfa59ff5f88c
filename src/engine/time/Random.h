#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine {

// A small, fast generator (xoshiro128**) with a fixed algorithm, so a seed gives the same
// sequence on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 0) { reseed(seed); }

    void reseed(std::uint32_t seed);
    std::uint32_t next();
    // Uniform in [minInclusive, maxExclusive); `minInclusive` when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Uniform in [min, max], both ends included.
    float range(float min, float max);
    // Uniform in [0, 1], both ends included.
    float value();

private:
    std::uint32_t state_[4] = {};
};

// The game's view of the random source of the running runtime.
class Random {
public:
    static void initState(std::uint32_t seed);
    static int range(int minInclusive, int maxExclusive);
    static float range(float min, float max);
    static float value();
    static Vector3 insideUnitSphere();
};

} // namespace engine
