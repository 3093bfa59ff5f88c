#include "engine/physics/SphereCollider.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

shapecast::SphereShape SphereCollider::worldShape() const {
    Vector3 scale = transform()->lossyScale();
    float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return {worldCenter(center_), std::fabs(radius_) * largest};
}

std::optional<shapecast::Contact> SphereCollider::cast(const shapecast::Sweep& sweep) const {
    return shapecast::cast(sweep, worldShape());
}

} // namespace engine
