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

shapecast::CapsuleShape CapsuleCollider::worldShape() const {
    Vector3 scale = transform()->lossyScale();
    float along = std::fabs(component(scale, direction_));
    float across = std::max(std::fabs(component(scale, (direction_ + 1) % 3)),
                            std::fabs(component(scale, (direction_ + 2) % 3)));
    float radius = std::fabs(radius_) * across;
    float halfSegment = std::max(0.0f, std::fabs(height_) * along * 0.5f - radius);
    Vector3 middle = worldCenter(center_);
    Vector3 axis = transform()->rotation() * unitAxis(direction_) * halfSegment;
    return {middle - axis, middle + axis, radius};
}

std::optional<shapecast::Contact> CapsuleCollider::cast(const shapecast::Sweep& sweep) const {
    return shapecast::cast(sweep, worldShape());
}

} // namespace engine
