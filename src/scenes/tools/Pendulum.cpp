/*
 * Gives all children the same sine-driven rotation, computed afresh from the accumulated phase
 * instead of added to their last rotation.
 */
#include "scenes/tools/Pendulum.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"

#include <cmath>

namespace scenes::recorderDemo {

void Pendulum::fixedUpdate() {
    // At 0.4 swings per second the phase gains about 2.51 radians a second, so a full swing takes
    // 2.5 seconds.
    phase += engine::Time::deltaTime() * swingsPerSecond * 2.0f * engine::Mathf::PI;
    engine::Quaternion swing = engine::Quaternion::euler(0.0f, 0.0f, amplitude * std::sin(phase));
    for (engine::Transform* item : transform()->children()) {
        item->setLocalRotation(swing);
    }
}

} // namespace scenes::recorderDemo
