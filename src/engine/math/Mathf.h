#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.17549435e-38f;

inline float clamp(float value, float min, float max) { return std::clamp(value, min, max); }
inline int clamp(int value, int min, int max) { return std::clamp(value, min, max); }
inline float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Integer sums that stop at the ends of int's range instead of overflowing.
inline int saturatingAdd(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    return sum;
}
inline int saturatingSubtract(int a, int b) {
    int difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
        return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    return difference;
}

// The blend factor is clamped to [0, 1].
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float inverseLerp(float a, float b, float value) {
    return a != b ? clamp01((value - a) / (b - a)) : 0.0f;
}

inline float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

// Loops value into [0, length); unlike fmod the result is never negative.
inline float repeat(float value, float length) {
    return clamp(value - std::floor(value / length) * length, 0.0f, length);
}

inline float pingPong(float value, float length) {
    value = repeat(value, length * 2.0f);
    return length - std::fabs(value - length);
}

// Shortest signed difference between two angles in degrees, in [-180, 180].
inline float deltaAngle(float current, float target) {
    float delta = repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

inline float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

// 1 for zero and positive values, -1 for negative ones.
inline float sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

inline bool approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

} // namespace engine::Mathf
