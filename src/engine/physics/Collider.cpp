/*
 * Keeps enabled colliders listed in the runtime's PhysicsWorld and gives the shapes their world
 * centre and scale.
 */
#include "engine/physics/Collider.h"

#include "engine/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace engine {

void Collider::onEnable() {
    Runtime::current().service<PhysicsWorld>().addCollider(this);
}

void Collider::onDisable() {
    Runtime::current().service<PhysicsWorld>().removeCollider(this);
}

Vector3 Collider::worldCenter(Vector3 localCenter) const {
    return transform()->transformPoint(localCenter);
}

Vector3 Collider::worldScale() const {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    // Column lengths ignore rotation and mirroring: a scale of -2 gives 2, so half extents and
    // radii don't turn negative.
    return {m.getColumn3(0).magnitude(), m.getColumn3(1).magnitude(), m.getColumn3(2).magnitude()};
}

} // namespace engine
