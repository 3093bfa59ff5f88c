/*
 * Turns the local capsule into a world segment with a radius around it. The exact cast and the
 * bounding sphere both start from the same scaled extent, so they agree on its size.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/platform/Log.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

float component(Vector3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

Vector3 unitAxis(int axis) {
    return axis == 0 ? Vector3::right() : (axis == 1 ? Vector3::up() : Vector3::forward());
}

} // namespace

void CapsuleCollider::setDirection(int axis) {
    if (axis < X || axis > Z) {
        Diagnostics::warning("a capsule's direction must be 0, 1 or 2, not " + std::to_string(axis));
        return;
    }
    direction_ = axis;
}

CapsuleCollider::Extent CapsuleCollider::worldExtent() const {
    Vector3 scale = worldScale();
    // Wrapping picks the two axes that are not direction_: for Y (1) they are 2 and 0.
    float across = std::max(component(scale, (direction_ + 1) % 3), component(scale, (direction_ + 2) % 3));
    return {std::fabs(height_) * component(scale, direction_) * 0.5f, std::fabs(radius_) * across};
}

shapecast::CapsuleShape CapsuleCollider::worldShape() const {
    Extent extent = worldExtent();
    // Each round cap takes one radius off its end: height 2 and radius 0.5 at scale 1 leave 1 -
    // 0.5 = 0.5. Clamped at 0, both ends fall on the middle.
    float halfSegment = std::max(0.0f, extent.halfHeight - extent.radius);
    Vector3 middle = worldCenter(center_);
    Vector3 axis = transform()->rotation() * unitAxis(direction_) * halfSegment;
    return {middle - axis, middle + axis, extent.radius};
}

shapecast::SphereShape CapsuleCollider::bounds() const {
    Extent extent = worldExtent();
    // The radius counts when the capsule is shorter than it is wide; half the height would then be
    // too small.
    return {worldCenter(center_), std::max(extent.halfHeight, extent.radius)};
}

std::optional<shapecast::Contact> CapsuleCollider::cast(const shapecast::Sweep& sweep) const {
    return shapecast::cast(sweep, worldShape());
}

} // namespace engine
