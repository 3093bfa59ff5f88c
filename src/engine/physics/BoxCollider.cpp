#include "engine/physics/BoxCollider.h"

#include "engine/scene/Transform.h"

#include <cmath>

namespace engine {

shapecast::BoxShape BoxCollider::worldShape() const {
    Vector3 extents = Vector3::scale(size_, transform()->lossyScale()) * 0.5f;
    return {worldCenter(center_),
            transform()->rotation(),
            {std::fabs(extents.x), std::fabs(extents.y), std::fabs(extents.z)}};
}

std::optional<shapecast::Contact> BoxCollider::cast(const shapecast::Sweep& sweep) const {
    return shapecast::cast(sweep, worldShape());
}

} // namespace engine
