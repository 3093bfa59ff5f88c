#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <limits>

namespace engine {

// What a cast does with a collider it starts inside (or touching): meet it at distance 0, or pass
// through it to what lies beyond, as the sweeps of the 3D engine do. A projectile that travels
// inside a thin surface (an aim plane, say) then still finds what lies ahead of it.
enum class StartingOverlaps { Meet, PassThrough };

// Ray and sphere casts against the colliders of the running runtime. A cast reports the nearest
// enabled collider of an active object on a layer of `layerMask` within `maxDistance`; a cast
// that starts inside a collider meets it at distance 0, at the origin, unless told to pass
// through. A zero direction or a negative distance meets nothing. On a miss `hit` is reset.
class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr int AllLayers = ~0;
    static constexpr int DefaultRaycastLayers = ~LayerMask::maskOf(LayerMask::IgnoreRaycast);

    static bool raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        StartingOverlaps overlaps = StartingOverlaps::Meet);
    static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        StartingOverlaps overlaps = StartingOverlaps::Meet);
    // Sweeps a sphere of `radius` whose centre starts at `origin`.
    static bool sphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                           StartingOverlaps overlaps = StartingOverlaps::Meet);

    // Units per second squared; (0, -9.81, 0) by default.
    static Vector3 gravity();
    static void setGravity(Vector3 gravity);
};

} // namespace engine
