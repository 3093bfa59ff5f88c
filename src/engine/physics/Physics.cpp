/*
 * Passes casts and gravity on to the PhysicsWorld of the current runtime. Ray and sphere casts
 * share one path, which asks for the closest contact and copies it into the caller's hit.
 */
#include "engine/physics/Physics.h"

#include "engine/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

bool sweep(const shapecast::Sweep& sweep, int layerMask, StartingOverlaps overlaps, RaycastHit& hit) {
    std::optional<PhysicsWorld::Hit> found =
        Runtime::current().service<PhysicsWorld>().closest(sweep, layerMask, overlaps);
    if (!found) {
        // A caller may reuse one hit for several casts, so the collider of an earlier one must not
        // stay in it.
        hit = RaycastHit{};
        return false;
    }
    hit = RaycastHit{found->contact.point, found->contact.normal, found->contact.distance, found->collider};
    return true;
}

} // namespace

bool Physics::raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      StartingOverlaps overlaps) {
    // A ray is a sweep of radius 0. The unit direction makes distances world units; a zero
    // direction stays zero and is turned down in closest.
    return sweep({origin, direction.normalized(), 0.0f, maxDistance}, layerMask, overlaps, hit);
}

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      StartingOverlaps overlaps) {
    // Normalizes once more, which covers a ray whose public direction was set after construction.
    return raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, overlaps);
}

bool Physics::sphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, StartingOverlaps overlaps) {
    return sweep({origin, direction.normalized(), radius, maxDistance}, layerMask, overlaps, hit);
}

Vector3 Physics::gravity() {
    return Runtime::current().service<PhysicsWorld>().gravity();
}

void Physics::setGravity(Vector3 gravity) {
    Runtime::current().service<PhysicsWorld>().setGravity(gravity);
}

} // namespace engine
