#pragma once

#include "engine/physics/RaycastHit.h"
#include "engine/scene/Object.h"

#include <vector>

class RayCaster;

// Registers every caster of the run and turns the hits of bullets into play: a living target
// that is hit dies and the bullet flies on; the environment stops the bullet.
class RayCasterManager : public engine::Object {
public:
    static inline engine::Ref<RayCasterManager> instance;
    // The run's instance, made on first use.
    static RayCasterManager* Instance();

    std::vector<engine::Ref<RayCaster>> rayCasters;

    void AddRayCaster(RayCaster* caster);
    void RemoveRayCaster(RayCaster* caster);
    void RayHitHandle(RayCaster* caster, const engine::RaycastHit& hit);
    void BulletHitHandle(RayCaster* caster, const engine::RaycastHit& hit);
};
