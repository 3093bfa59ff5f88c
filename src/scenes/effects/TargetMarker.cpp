/*
 * Builds the marker from three shapes under one root and animates only that root, so the parts
 * turn and swell together. The start call sets the end of its life, and each update advances the
 * age that drives the pulse.
 */
#include "scenes/effects/TargetMarker.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Clock.h"
#include "scenes/effects/Shapes.h"

#include <cmath>

namespace scenes {

void TargetMarker::start() {
    engine::destroy(gameObject(), lifeTime);
}

void TargetMarker::update() {
    float deltaTime = engine::Time::deltaTime();
    age += deltaTime;
    transform()->rotate(engine::Vector3::up(), spinRate * deltaTime);
    // The scale swings between 0.88 and 1.12. At three pulses a second the first peak comes at an
    // age of 1/12 second, where the sine's argument is a quarter turn.
    float pulse = 1.0f + 0.12f * std::sin(age * pulsesPerSecond * 2.0f * engine::Mathf::PI);
    // Set afresh from one, not multiplied onto the last scale, so the pulse can't build up; a
    // scale given to the root from outside is overwritten.
    transform()->setLocalScale(engine::Vector3::one() * pulse);
}

engine::GameObject* buildTargetMarker(engine::Transform* parent) {
    engine::GameObject* marker = engine::GameObject::create("TargetMarker");
    marker->transform()->setParent(parent, false);
    marker->addComponent<TargetMarker>();
    const engine::Color gold{1.0f, 0.78f, 0.1f, 1.0f};
    effects::shape("Ring", marker->transform(), engine::PrimitiveType::Cylinder, {0.0f, 0.02f, 0.0f},
                   {0.85f, 0.01f, 0.85f}, {1.0f, 0.78f, 0.1f, 0.7f});
    // Darker, narrower and 0.01 higher than the disc below it, so only that disc's rim shows as a
    // ring.
    effects::shape("Hole", marker->transform(), engine::PrimitiveType::Cylinder, {0.0f, 0.03f, 0.0f},
                   {0.6f, 0.01f, 0.6f}, {0.12f, 0.1f, 0.05f, 0.8f});
    engine::GameObject* pointer = effects::shape("Pointer", marker->transform(), engine::PrimitiveType::Cube,
                                                 {0.0f, 0.9f, 0.0f}, {0.22f, 0.22f, 0.22f}, gold);
    pointer->transform()->setLocalRotation(engine::Quaternion::euler(45.0f, 0.0f, 45.0f));
    return marker;
}

} // namespace scenes
