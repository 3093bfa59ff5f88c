#pragma once

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class Animator;
class Transform;
} // namespace engine

class Bullet;
class TrajectoryControl;

// The thrower: every release of the finger plays the throw animation, whose release event throws
// one bullet along the aimed path while bullets are left.
class ThrowBullet_Player : public engine::Component, public engine::AnimationEventReceiver {
public:
    std::int32_t bulletCount = 0;
    engine::Ref<engine::Transform> muzzle;
    engine::Ref<TrajectoryControl> trajectory;
    engine::Ref<Bullet> bullet; // the template, kept inactive in the scene
    engine::Ref<engine::Animator> animator;

    void start() override;
    bool onAnimationEvent(std::string_view functionName, std::string_view stringParameter) override;

    void StartFire();
    void Fire();
    void Animation_Turn();
};
