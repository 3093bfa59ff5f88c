/*
 * Takes part in the PhysicsWorld's fixed step while enabled and moves its transform directly.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace engine {

void Rigidbody::onEnable() {
    Runtime::current().service<PhysicsWorld>().addBody(this);
}

void Rigidbody::onDisable() {
    Runtime::current().service<PhysicsWorld>().removeBody(this);
}

void Rigidbody::integrate(float seconds, Vector3 gravity) {
    // Leaves before gravity is added, so a kinematic body keeps its velocity and gathers no speed
    // for later.
    if (isKinematic_) {
        return;
    }
    if (useGravity_) {
        velocity_ += gravity * seconds;
    }
    transform()->setPosition(transform()->position() + velocity_ * seconds);
}

} // namespace engine
