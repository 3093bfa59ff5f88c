/*
 * Works out a clamped yaw from an animator float in each late update and moves the body towards it
 * at a limited rate.
 */
#include "scenes/throw/ThrowerTurn.h"

#include "engine/anim/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"

namespace scenes::throwing {

void ThrowerTurn::lateUpdate() {
    if (!animator || !body) {
        return;
    }
    // With the defaults, an offset of 5 asks for 35 degrees; 8 would ask for 56 and is held at 55.
    float wanted = engine::Mathf::clamp(animator->getFloat("horizontal") * degreesPerUnit, -maximumDegrees, maximumDegrees);
    yaw = engine::Mathf::moveTowards(yaw, wanted, degreesPerSecond * engine::Time::deltaTime());
    body->setLocalRotation(engine::Quaternion::euler(0.0f, yaw, 0.0f));
}

} // namespace scenes::throwing
