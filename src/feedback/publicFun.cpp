/*
 * Gives the game one shared object for shaking the main camera, fading a text and scaling time.
 * The time scale decides whether shakes may start, through canShakeCamera.
 */
#include "feedback/publicFun.h"

#include "core/PersistentInstance.h"
#include "engine/platform/DeviceId.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "feedback/ScreenFeedback.h"

namespace {

constexpr float FadeSeconds = 2.0f;

// Null without a main camera or when it carries no ShakeCamera; callers then do nothing.
ShakeCamera* mainCameraShake() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->getComponent<ShakeCamera>() : nullptr;
}

engine::Color opaque(engine::Color color) {
    color.a = 1.0f;
    return color;
}

} // namespace

publicFun* publicFun::Instance() { return persistentInstance(instance, "publicFun"); }

void publicFun::shakeCamera() {
    if (!canShakeCamera) {
        return;
    }
    if (ShakeCamera* shake = mainCameraShake()) {
        shake->setEnabled(true);
    }
}

void publicFun::disableShakeCamera() {
    if (ShakeCamera* shake = mainCameraShake()) {
        shake->setEnabled(false);
    }
}

void publicFun::FadeEffect(engine::GameObject* obj) {
    fadeObj = obj;
    auto* text = obj ? obj->getComponent<engine::Text>() : nullptr;
    if (!text) {
        return;
    }
    text->setColor(opaque(text->color()));
    // An earlier fade still running on this text would compete with the new one for its alpha.
    engine::tween::kill(*text);
    // The fade may outlast this component, so the callback holds a Ref and checks it first.
    engine::Ref<publicFun> self = this;
    engine::tween::fade(*text, 0.0f, FadeSeconds).onComplete([self] {
        if (self) {
            self->FadeOver();
        }
    });
}

void publicFun::FadeOver() {
    if (!fadeObj) {
        return;
    }
    fadeObj->transform()->setLocalScale(engine::Vector3::one());
    if (auto* text = fadeObj->getComponent<engine::Text>()) {
        // The text is emptied but made opaque again, so the next words put in it show at once.
        text->setColor(opaque(text->color()));
        text->setText("");
    }
}

// A shake running when slow motion starts stops at once, and none starts until it ends.
void publicFun::MTimeScale(float scaler) {
    engine::Time::setTimeScale(scaler);
    // A scale of 0.5 blocks shakes; exactly 1 or more allows them again.
    if (scaler < 1.0f) {
        canShakeCamera = false;
        disableShakeCamera();
    } else {
        canShakeCamera = true;
    }
}

std::string publicFun::getPhoneUUID() {
    return engine::DeviceId::get();
}
