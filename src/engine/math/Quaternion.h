#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A rotation. Euler angles are degrees applied in the order Z, X, Y (roll, then pitch, then
// yaw), and read back in [0, 360). A positive yaw turns +z towards +x.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion euler(float pitch, float yaw, float roll);
    static Quaternion euler(Vector3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion angleAxis(float degrees, Vector3 axis);
    // Turns +z onto `forward` with +y as close to `up` as possible. A zero `forward` gives identity.
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion fromToRotation(Vector3 from, Vector3 to);
    static Quaternion inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Unsigned angle in degrees between two rotations, in [0, 180].
    static float angle(Quaternion a, Quaternion b);
    // Spherical blend along the shorter arc; the factor is clamped to [0, 1].
    static Quaternion slerp(Quaternion a, Quaternion b, float t);
    static Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear blend along the shorter arc; the factor is clamped to [0, 1].
    static Quaternion lerp(Quaternion a, Quaternion b, float t);
    static Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    static Quaternion normalize(Quaternion q);

    Vector3 eulerAngles() const;
    Quaternion normalized() const { return normalize(*this); }

    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const;

    // Rotations that differ by less than a tiny angle compare equal (q and -q are the same rotation).
    bool operator==(Quaternion o) const { return dot(*this, o) > 0.999999f || dot(*this, o) < -0.999999f; }
};

} // namespace engine
