#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, both in the object's local space.
class BoxCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void setCenter(Vector3 center) { center_ = center; }
    Vector3 size() const { return size_; }
    void setSize(Vector3 size) { size_ = size; }

    shapecast::BoxShape worldShape() const;
    std::optional<shapecast::Contact> cast(const shapecast::Sweep& sweep) const override;
    shapecast::SphereShape bounds() const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

} // namespace engine
