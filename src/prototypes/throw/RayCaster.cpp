#include "prototypes/throw/RayCaster.h"

#include "engine/math/Color.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Debug.h"
#include "engine/scene/Transform.h"
#include "prototypes/throw/RayCasterManager.h"

namespace {
// The ray sweep tests this layer alone: the targets' body parts.
constexpr int RagdollLayer = 12;
constexpr float DebugLineSeconds = 2.0f;
} // namespace

void RayCaster::start() {
    RayCasterManager::Instance()->AddRayCaster(this);
    lastPosition = transform()->position();
}

void RayCaster::update() {
    switch (castType) {
    case CastType::Sphere:
        CastSphere();
        break;
    case CastType::Ray:
        CastRay();
        break;
    }
}

void RayCaster::onDestroy() { RayCasterManager::Instance()->RemoveRayCaster(this); }

engine::Vector3 RayCaster::Velocity() const { return transform()->position() - lastPosition; }

// Sweeps pass through what they start inside, as the 3D engine's do: a bullet flying inside the
// invisible aim plane still meets the parts and walls ahead of it.
void RayCaster::CastRay() {
    engine::Vector3 position = transform()->position();
    engine::Vector3 direction = position - lastPosition;
    engine::RaycastHit hit;
    if (engine::Physics::raycast(lastPosition, direction, hit, direction.magnitude(),
                                 engine::LayerMask::maskOf(RagdollLayer), engine::StartingOverlaps::PassThrough)) {
        RayHitEvent.raise(this, hit);
    }
    lastPosition = position;
}

void RayCaster::CastSphere() {
    engine::Vector3 position = transform()->position();
    engine::Debug::drawLine(lastPosition, position, engine::Color::white(), DebugLineSeconds);
    engine::Vector3 direction = position - lastPosition;
    engine::RaycastHit hit;
    if (engine::Physics::sphereCast(lastPosition, radius, direction, hit, direction.magnitude(),
                                    engine::Physics::DefaultRaycastLayers, engine::StartingOverlaps::PassThrough)) {
        RayHitEvent.raise(this, hit);
    }
    lastPosition = position;
}
