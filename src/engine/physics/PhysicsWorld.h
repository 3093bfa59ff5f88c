#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeCast.h"

#include <optional>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;

// The physics state of one runtime: the colliders and bodies taking part (each one adds itself
// when it is enabled and removes itself when it is disabled or destroyed, so the lists never
// hold a component that has ended) and the gravity that the fixed step applies.
class PhysicsWorld {
public:
    PhysicsWorld();

    void addCollider(Collider* collider);
    void removeCollider(Collider* collider);
    void addBody(Rigidbody* body);
    void removeBody(Rigidbody* body);
    // In the order they were enabled.
    const std::vector<Collider*>& colliders() const { return colliders_; }

    struct Hit {
        Collider* collider = nullptr;
        shapecast::Contact contact;
    };
    // The nearest collider on a layer of `layerMask` that the sweep touches; the earliest added
    // wins a tie. Passing through starting overlaps leaves out every contact at distance 0.
    std::optional<Hit> closest(const shapecast::Sweep& sweep, int layerMask,
                               StartingOverlaps overlaps = StartingOverlaps::Meet) const;

    Vector3 gravity() const { return gravity_; }
    void setGravity(Vector3 gravity) { gravity_ = gravity; }

    // One fixed step of `seconds` for every body.
    void step(float seconds);

private:
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
};

} // namespace engine
