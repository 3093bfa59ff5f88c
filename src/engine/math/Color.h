/*
 * A four-channel float colour with named constants, byte conversion, per-channel arithmetic and a
 * clamped blend. The operators do not clamp, so sums and scaled colours can leave [0, 1].
 */
#pragma once

#include "engine/math/Mathf.h"

#include <cstdint>

namespace engine {

// Linear floats in [0, 1]; alpha 1 is opaque.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // In bytes this is (255, 235, 4), a slightly warm yellow, not pure red plus green.
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // Dividing by 255 maps 255 to exactly 1; 128 becomes about 0.502. No gamma conversion takes
    // place.
    static constexpr Color fromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too: opaque white times 0.5 is half transparent. Use withAlpha() afterwards
    // to keep the opacity.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }

    static Color lerp(Color x, Color y, float t) {
        // Values of t outside [0, 1] return an end colour instead of extrapolating.
        t = Mathf::clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    // Exact comparison of the floats, with no tolerance for rounding.
    constexpr bool operator==(const Color&) const = default;
};

} // namespace engine
