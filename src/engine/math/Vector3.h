/*
 * Provides 3D vector arithmetic on small values passed by copy, together with the geometric
 * helpers built on it. Lengths come from sqrMagnitude, and projection and signed angles combine
 * dot and cross. Helpers that divide by a length handle the degenerate case and return a defined
 * value, while the division operators do not check their divisor.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <cmath>

namespace engine {

// y is up, the world is left-handed: +z is forward and +x is to the right.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y), z(0.0f) {}
    // Explicit, so a Vector2 does not silently become a 3D vector with z at 0.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }

    constexpr Vector2 xy() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Vectors shorter than 1e-5 normalise to zero.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }

    static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: right crossed with up gives forward, and up
    // crossed with right gives back.
    static constexpr Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::clamp01(t); }
    static constexpr Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

    static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistance) {
        Vector3 delta = target - current;
        float length = delta.magnitude();
        // Arriving within the step returns the target itself, so repeated calls settle on it
        // without overshooting. The zero test matters when maxDistance is negative, as the
        // division below would otherwise be by zero.
        if (length <= maxDistance || length == 0.0f) {
            return target;
        }
        // From the origin towards (10, 0, 0) with a step of 3 this gives (3, 0, 0). A negative
        // step moves away from the target.
        return current + delta / length * maxDistance;
    }

    static Vector3 project(Vector3 v, Vector3 onNormal) {
        float sqr = onNormal.sqrMagnitude();
        // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto
        // (0, 2, 0) is 8 / 4 = 2 times the normal, or (0, 4, 0).
        return sqr < Mathf::Epsilon ? zero() : onNormal * (dot(v, onNormal) / sqr);
    }

    // Removes the part along the normal, so (3, 4, 0) with normal (0, 2, 0) leaves (3, 0, 0). A
    // near-zero normal projects to zero and leaves v unchanged.
    static Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal) { return v - project(v, planeNormal); }

    // Unsigned angle in degrees, in [0, 180].
    static float angle(Vector3 from, Vector3 to) {
        float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // A zero vector has no direction, so the angle is reported as 0 instead of dividing by
        // zero.
        if (denominator < 1e-15f) {
            return 0.0f;
        }
        return std::acos(Mathf::clamp(dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }

    // Angle from `from` to `to` in degrees, signed by the turn about `axis`.
    static float signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        // From +z to +x the cross product is +y, so about the up axis the angle is +90, the same
        // sense as a positive yaw. Only the side of the axis matters, not its length.
        return angle(from, to) * Mathf::sign(dot(axis, cross(from, to)));
    }

    // Equal when the squared length of the difference is below 1e-10.
    constexpr bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

} // namespace engine
