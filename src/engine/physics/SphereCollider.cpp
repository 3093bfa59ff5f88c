/*
 * Builds the world-space sphere afresh on each call, for both bounds and sweeps.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

shapecast::SphereShape SphereCollider::worldShape() const {
    Vector3 scale = worldScale();
    // A radius of -0.5 under a scale of (1, 3, 2) gives 1.5.
    return {worldCenter(center_), std::fabs(radius_) * std::max({scale.x, scale.y, scale.z})};
}

shapecast::SphereShape SphereCollider::bounds() const {
    return worldShape();
}

std::optional<shapecast::Contact> SphereCollider::cast(const shapecast::Sweep& sweep) const {
    return shapecast::cast(sweep, worldShape());
}

} // namespace engine
