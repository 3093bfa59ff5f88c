#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere of `radius` around `center` in the object's local space. A non-uniform scale keeps it
// a sphere, scaled by the largest of the three axes.
class SphereCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void setCenter(Vector3 center) { center_ = center; }
    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; }

    shapecast::SphereShape worldShape() const;
    std::optional<shapecast::Contact> cast(const shapecast::Sweep& sweep) const override;
    shapecast::SphereShape bounds() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

} // namespace engine
