#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center` in the object's local space, `height` long from end to end along
// the local axis `direction` (0 = x, 1 = y, 2 = z) and `radius` thick. The height scales with
// that axis, the radius with the larger of the other two; a height below twice the radius
// leaves a sphere.
class CapsuleCollider final : public Collider {
public:
    enum Axis { X = 0, Y = 1, Z = 2 };

    Vector3 center() const { return center_; }
    void setCenter(Vector3 center) { center_ = center; }
    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; }
    float height() const { return height_; }
    void setHeight(float height) { height_ = height; }
    int direction() const { return direction_; }
    // Values outside 0..2 keep the current axis.
    void setDirection(int axis);

    shapecast::CapsuleShape worldShape() const;
    std::optional<shapecast::Contact> cast(const shapecast::Sweep& sweep) const override;
    shapecast::SphereShape bounds() const override;

private:
    struct Extent {
        float halfHeight;
        float radius;
    };
    Extent worldExtent() const;

    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = Y;
};

} // namespace engine
