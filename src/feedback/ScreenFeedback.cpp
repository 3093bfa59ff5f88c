/*
 * Shakes the camera view, feeds the time scale each frame and sets the target frame rate. Enabling
 * a ShakeCamera starts a shake; it disables itself when the time runs out, and onDisable restores
 * the full view.
 */
#include "feedback/ScreenFeedback.h"

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "feedback/publicFun.h"

namespace {

constexpr engine::Rect FullView{0.0f, 0.0f, 1.0f, 1.0f};

} // namespace

void ShakeCamera::onEnable() {
    isshakeCamera = true;
    selfCamera = getComponent<engine::Camera>();
    fps = shakeFps;
    shakeTime = setShakeTime;
    // Starts above 1/45 of a second, so with the default rate the first update already moves the
    // view.
    frameTime = 0.03f;
    shakeDelta = 0.005f;
}

void ShakeCamera::update() {
    if (!isshakeCamera || shakeTime <= 0.0f) {
        return;
    }
    float deltaTime = engine::Time::deltaTime();
    shakeTime -= deltaTime;
    if (shakeTime <= 0.0f) {
        setEnabled(false);
        return;
    }
    frameTime += deltaTime;
    if (frameTime > 1.0f / fps) {
        frameTime = 0.0f;
        float r1 = engine::Random::value();
        float r2 = engine::Random::value();
        if (selfCamera) {
            // At level 3 a random value of 0 shifts the view by -0.005 and 1 by +0.01.
            selfCamera->setRect(
                {shakeDelta * (shakeLevel * r1 - 1.0f), shakeDelta * (shakeLevel * r2 - 1.0f), 1.0f, 1.0f});
        }
    }
}

void ShakeCamera::onDisable() {
    if (selfCamera) {
        selfCamera->setRect(FullView);
    }
    isshakeCamera = false;
}

void TimeScaler::update() {
    publicFun::Instance()->MTimeScale(value);
}

void FPSCtrl::start() {
    engine::Application::setTargetFrameRate(60);
}
