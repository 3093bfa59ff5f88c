/*
 * Provides 2D vector arithmetic on small values passed by copy, with lengths, distances and angles
 * all built on sqrMagnitude. Functions that need a square root, acos or the clamp are not
 * constexpr, so constant expressions can use only the plain arithmetic. Normalising and measuring
 * angles guard against lengths near zero, whereas operator/ leaves a zero divisor to the caller.
 */
#pragma once

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const {
        float m = magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8). A length of 1e-5 or less gives zero, so a
        // caller cannot count on a unit result.
        return m > 1e-5f ? *this / m : zero();
    }

    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::clamp01(t); }
    static constexpr Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

    // Unsigned angle in degrees, in [0, 180].
    static float angle(Vector2 from, Vector2 to) {
        float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-15f) {
            return 0.0f;
        }
        // Rounding can push the cosine of parallel vectors slightly past 1, where acos would
        // return NaN, so it is clamped first.
        return std::acos(Mathf::clamp(dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }

    // Equal when the squared length of the difference is below 1e-10.
    constexpr bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

} // namespace engine
