#include "engine/physics/PhysicsWorld.h"

#include "engine/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

PhysicsWorld::PhysicsWorld() {
    Runtime::current().addFrameHook(FramePhase::PhysicsStep, [this] { step(Time::fixedDeltaTime()); });
}

void PhysicsWorld::addCollider(Collider* collider) {
    colliders_.push_back(collider);
}

void PhysicsWorld::removeCollider(Collider* collider) {
    std::erase(colliders_, collider);
}

void PhysicsWorld::addBody(Rigidbody* body) {
    bodies_.push_back(body);
}

void PhysicsWorld::removeBody(Rigidbody* body) {
    std::erase(bodies_, body);
}

std::optional<PhysicsWorld::Hit> PhysicsWorld::closest(const shapecast::Sweep& sweep, int layerMask) const {
    if (sweep.direction == Vector3::zero() || sweep.maxDistance < 0.0f) {
        return std::nullopt;
    }
    std::optional<Hit> best;
    shapecast::Sweep narrowing = sweep;
    for (Collider* collider : colliders_) {
        // Destroyed this frame: still listed until the end of the frame, but already gone.
        if (collider->isDestroying() || !LayerMask::contains(layerMask, collider->gameObject()->layer())) {
            continue;
        }
        std::optional<shapecast::Contact> contact = collider->cast(narrowing);
        if (contact && (!best || contact->distance < best->contact.distance)) {
            best = Hit{collider, *contact};
            narrowing.maxDistance = contact->distance;
        }
    }
    return best;
}

void PhysicsWorld::step(float seconds) {
    for (Rigidbody* body : bodies_) {
        if (!body->isDestroying()) {
            body->integrate(seconds, gravity_);
        }
    }
}

} // namespace engine
