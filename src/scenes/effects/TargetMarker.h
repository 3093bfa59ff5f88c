#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace scenes {

// The marker shown on the cell a card is played on: it spins, pulses and removes itself.
class TargetMarker : public engine::Component {
public:
    float lifeTime = 1.0f;   // seconds until the marker removes itself
    float spinRate = 180.0f; // degrees per second about the vertical
    float pulsesPerSecond = 3.0f;

    void start() override;
    void update() override;

private:
    float age = 0.0f;
};

// A marker object: a glowing ring flat on the cell with a pointer hovering above it.
engine::GameObject* buildTargetMarker(engine::Transform* parent);

} // namespace scenes
