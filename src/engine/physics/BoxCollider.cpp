/*
 * Places the local box in the world; the exact cast and the bounding sphere use the same centre
 * and half extents, so the sphere encloses the box.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Transform.h"

#include <cmath>

namespace engine {
namespace {

// A negative size counts by its absolute value: -2 at scale 3 gives 3.
Vector3 halfExtents(Vector3 size, Vector3 scale) {
    return {std::fabs(size.x) * scale.x * 0.5f, std::fabs(size.y) * scale.y * 0.5f,
            std::fabs(size.z) * scale.z * 0.5f};
}

} // namespace

shapecast::BoxShape BoxCollider::worldShape() const {
    return {worldCenter(center_), transform()->rotation(), halfExtents(size_, worldScale())};
}

shapecast::SphereShape BoxCollider::bounds() const {
    return {worldCenter(center_), halfExtents(size_, worldScale()).magnitude()};
}

std::optional<shapecast::Contact> BoxCollider::cast(const shapecast::Sweep& sweep) const {
    return shapecast::cast(sweep, worldShape());
}

} // namespace engine
