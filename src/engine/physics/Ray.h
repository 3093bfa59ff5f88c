#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A half-line. The direction is kept at unit length (zero stays zero: such a ray hits nothing).
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}

    Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
