#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <optional>

namespace engine::shapecast {

// A sphere of `radius` moving from `origin` along the unit `direction` for at most `maxDistance`;
// a radius of 0 is a ray. All shapes and results are in world space.
struct Sweep {
    Vector3 origin;
    Vector3 direction;
    float radius = 0.0f;
    float maxDistance = 0.0f;
};

struct SphereShape {
    Vector3 center;
    float radius = 0.0f;
};

// The points within `radius` of the segment from `a` to `b`.
struct CapsuleShape {
    Vector3 a;
    Vector3 b;
    float radius = 0.0f;
};

// An oriented box: `halfExtents` along the axes of `rotation`, around `center`.
struct BoxShape {
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents;
};

// Where a sweep first touches a shape: the distance the sweep travelled, the point of contact on
// the shape's surface and the surface normal there. A sweep that starts overlapping the shape
// touches it at distance 0, with the contact point at the origin and the normal facing back
// along the direction.
struct Contact {
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
};

std::optional<Contact> cast(const Sweep& sweep, const SphereShape& sphere);
std::optional<Contact> cast(const Sweep& sweep, const CapsuleShape& capsule);
std::optional<Contact> cast(const Sweep& sweep, const BoxShape& box);

} // namespace engine::shapecast
