/*
 * Holds four floats, or a Vector3 with a w, and compares them exactly, without the tolerance that
 * Vector2 and Vector3 allow for rounding.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(Vector3 v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

    constexpr Vector3 xyz() const { return {x, y, z}; }
    constexpr bool operator==(const Vector4&) const = default;
};

} // namespace engine
