#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace scenes::throwing {

// Turns the thrower's body towards the aim after the animator has posed it: the animator's float
// "horizontal" (the aim's sideways offset in world units) sets the turn, as a turning blend would.
class ThrowerTurn : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> body;
    float degreesPerUnit = 7.0f;
    float maximumDegrees = 55.0f;
    float degreesPerSecond = 360.0f;

    void lateUpdate() override;

private:
    float yaw = 0.0f;
};

} // namespace scenes::throwing
