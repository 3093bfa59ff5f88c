/*
 * Produces repeatable random numbers: a seed is spread over four state words, and each draw steps
 * them once. The integer and float helpers consume the same sequence, so an extra draw shifts the
 * results of those after it.
 */
#include "engine/time/Random.h"

#include "engine/Runtime.h"

namespace engine {
namespace {

std::uint32_t rotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint32_t splitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}

} // namespace

void RandomSource::reseed(std::uint32_t seed) {
    std::uint64_t mix = seed;
    for (std::uint32_t& word : state_) {
        word = splitMix(mix);
    }
}

std::uint32_t RandomSource::next() {
    // The result and t come from the state before the update; the lines after them read words
    // already changed, so their order fixes the sequence.
    std::uint32_t result = rotateLeft(state_[1] * 5, 7) * 9;
    std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotateLeft(state_[3], 11);
    return result;
}

int RandomSource::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Subtracted in 64 bits, since INT_MAX - INT_MIN overflows int.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    // For a span of 10 the limit is 4294967290, a multiple of 10; the six draws from there up are
    // tried again.
    std::uint32_t draw = next();
    while (draw >= limit) {
        draw = next();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + draw % span);
}

// The top 24 bits fit a float exactly, and dividing by their largest value, 16777215, makes 1
// reachable.
float RandomSource::value() { return static_cast<float>(next() >> 8) / 16777215.0f; }

float RandomSource::range(float min, float max) { return min + (max - min) * value(); }

namespace {
RandomSource& source() { return Runtime::current().random(); }
} // namespace

void Random::initState(std::uint32_t seed) { source().reseed(seed); }
int Random::range(int minInclusive, int maxExclusive) { return source().range(minInclusive, maxExclusive); }
float Random::range(float min, float max) { return source().range(min, max); }
float Random::value() { return source().value(); }

Vector3 Random::insideUnitSphere() {
    while (true) {
        // Points of the cube outside the sphere are redrawn, about 48 in 100, so the number of
        // draws used varies.
        Vector3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

} // namespace engine
