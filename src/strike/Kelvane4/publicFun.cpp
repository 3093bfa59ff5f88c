/*
 * Supplies the shared feedback object, its time-scale setter and a camera jolt that runs frame by
 * frame as a routine.
 */
#include "strike/Kelvane4/publicFun.h"

#include "core/PersistentInstance.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"

namespace Kelvane4 {

publicFun* publicFun::Instance() { return persistentInstance(instance, "publicFun"); }

void publicFun::MTimeScale(float scaler) {
    engine::Time::setTimeScale(scaler);
    // Slowed time clears the flag: 0.5 gives false, 1.0 gives true.
    canShakeCamera = scaler >= 1.0f;
}

engine::Routine publicFun::Shake(float duration, float magnitude) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        co_return;
    }
    engine::Ref<engine::Transform> view = camera->transform();
    // Each jolt is offset from this saved position, not from the previous jolt, so the camera
    // cannot drift.
    const engine::Vector3 rest = view->localPosition();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        view->setLocalPosition(rest + engine::Vector3{engine::Random::range(-1.0f, 1.0f) * magnitude,
                                                      engine::Random::range(-1.0f, 1.0f) * magnitude, 0.0f});
        elapsed += engine::Time::deltaTime();
        co_await engine::nextFrame();
        // The camera may have been destroyed during the frame.
        if (!view) {
            co_return;
        }
    }
    view->setLocalPosition(rest);
}

} // namespace Kelvane4
