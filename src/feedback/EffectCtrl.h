#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine

// On each pooled effect object: plays its particle systems whenever the object becomes active,
// then deactivates the object after its lifetime, which returns it to the pool.
class SFXItem : public engine::Component {
public:
    float lifeTime = 5.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> parList;

    void onEnable() override;

private:
    engine::Routine deactivateLater();
};

// Spawns named effects from "SFX/" resources, reusing the ones that have deactivated themselves.
class EffectCtrl : public engine::Component {
public:
    static inline engine::Ref<EffectCtrl> instance;

    engine::Ref<engine::GameObject> ArrowGo;
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> sfxPool;

    void awake() override;
    void update() override;

    void PlaySFX(const std::string& name, engine::Vector3 pos, engine::Quaternion rotation);
    void PlayArrowSFX(engine::Vector3 pos, engine::Quaternion rotation);
};
