/*
 * Answers casts by walking the enabled colliders in order, with a cheap bounding sphere test
 * before each exact cast, and moves the bodies once per fixed step. Colliders and bodies are held
 * as plain pointers, so they have to remove themselves before they end.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {
namespace {

// Whether the sweep comes within reach of a bounding sphere before its maximum distance.
bool mayTouch(const shapecast::Sweep& sweep, const shapecast::SphereShape& bounds) {
    Vector3 toCenter = bounds.center - sweep.origin;
    float reach = bounds.radius + sweep.radius;
    float along = Vector3::dot(toCenter, sweep.direction);
    // By Pythagoras the left side is the squared distance from the centre to the sweep's line,
    // which needs a unit direction. For a centre at (3, 4, 0) and a sweep along x it is 25 - 9 =
    // 16, so a reach below 4 misses.
    if (toCenter.sqrMagnitude() - along * along > reach * reach) {
        return false;
    }
    // Rejects a sphere wholly behind the origin or wholly past the end. It may let a near miss
    // through, which the exact cast then settles.
    return along + reach >= 0.0f && along - reach <= sweep.maxDistance;
}

} // namespace

PhysicsWorld::PhysicsWorld() {
    Runtime::current().addFrameHook(FramePhase::PhysicsStep, [this] { step(Time::fixedDeltaTime()); });
}

void PhysicsWorld::addCollider(Collider* collider) {
    colliders_.push_back(collider);
}

void PhysicsWorld::removeCollider(Collider* collider) {
    // The rest keep their order, on which ties in closest depend.
    std::erase(colliders_, collider);
}

void PhysicsWorld::addBody(Rigidbody* body) {
    bodies_.push_back(body);
}

void PhysicsWorld::removeBody(Rigidbody* body) {
    std::erase(bodies_, body);
}

std::optional<PhysicsWorld::Hit> PhysicsWorld::closest(const shapecast::Sweep& sweep, int layerMask,
                                                       StartingOverlaps overlaps) const {
    if (sweep.direction == Vector3::zero() || sweep.maxDistance < 0.0f) {
        return std::nullopt;
    }
    std::optional<Hit> best;
    // Ends at the nearest contact so far, so colliders farther away drop out early.
    shapecast::Sweep narrowing = sweep;
    for (Collider* collider : colliders_) {
        // Destroyed this frame: still listed until the end of the frame, but already gone.
        if (collider->isDestroying() || !LayerMask::contains(layerMask, collider->gameObject()->layer())) {
            continue;
        }
        if (!mayTouch(narrowing, collider->bounds())) {
            continue;
        }
        std::optional<shapecast::Contact> contact = collider->cast(narrowing);
        // Skipped before the sweep is narrowed: a contact at distance 0 would shorten it to
        // nothing and hide what lies beyond.
        if (contact && overlaps == StartingOverlaps::PassThrough && contact->distance <= 0.0f) {
            continue;
        }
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
