#pragma once

#include "engine/scene/Component.h"

namespace scenes::recorderDemo {

// Swings every child of its object to and fro about the object's forward axis, in the physics
// step.
class Pendulum : public engine::Component {
public:
    float amplitude = 55.0f; // degrees either side
    float swingsPerSecond = 0.4f;

    void fixedUpdate() override;

private:
    float phase = 0.0f; // radians
};

} // namespace scenes::recorderDemo
