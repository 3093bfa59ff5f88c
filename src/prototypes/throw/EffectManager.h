#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// Spawns the visual effects of the throwing level from templates kept in the scene. Every copy
// is the template's own business afterwards: effect templates remove themselves once played.
class EffectManager : public engine::Component {
public:
    static inline engine::Ref<EffectManager> Instance;

    engine::Ref<engine::GameObject> hitBlood;
    engine::Ref<engine::GameObject> hitSpike;
    engine::Ref<engine::GameObject> fireEffect;
    engine::Ref<engine::GameObject> gunSmoke;

    void awake() override;

    void PlayBulletHitEffect(engine::Vector3 position, engine::Quaternion rotation);
    void PlayFireEffect(engine::Transform* trans);
    void PlayGunSmokeEffet(engine::Transform* follower);
};
