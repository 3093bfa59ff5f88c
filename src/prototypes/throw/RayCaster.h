#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

#include <cstdint>

enum class CastType : std::int32_t { Ray = 0, Sphere = 1 };

// Closes the gap between two frames of a projectile that moves by setting its position: every
// frame it sweeps a ray or a sphere along the segment the object moved since the last sweep and
// reports what that crossed.
class RayCaster : public engine::Component {
public:
    CastType castType = CastType::Ray;
    float radius = 0.0f; // of the sphere, for CastType::Sphere
    engine::Event<RayCaster*, const engine::RaycastHit&> RayHitEvent;
    engine::Vector3 lastPosition;

    void start() override;
    void update() override;
    void onDestroy() override;

    // The displacement since the last sweep (not divided by time).
    engine::Vector3 Velocity() const;
    void CastRay();
    void CastSphere();
};
