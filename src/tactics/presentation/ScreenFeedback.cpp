/*
 * Holds small components that act on the whole picture and share no state with each other.
 * ShakeCamera runs from being enabled until its time is spent, then disables itself and gives the
 * camera its full view back. TimeScaler and ObstacleDeal push their values every frame, while
 * FPSCtrl sets the frame rate once at start.
 */
#include "tactics/presentation/ScreenFeedback.h"

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "tactics/presentation/publicFun.h"

namespace {

constexpr engine::Rect FullView{0.0f, 0.0f, 1.0f, 1.0f};

// Alphas of "_Color", "_ColorDimExtra" and "_ColorGradient" while scenery is see-through
// (148, 140 and 50 of 255).
constexpr float SeeThroughAlpha1 = 0.5803922f;
constexpr float SeeThroughAlpha2 = 0.54901963f;
constexpr float SeeThroughAlpha3 = 0.19607843f;

engine::Color withAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

} // namespace

void ShakeCamera::onEnable() {
    isshakeCamera = true;
    selfCamera = getComponent<engine::Camera>();
    fps = shakeFps;
    shakeTime = setShakeTime;
    // Already above 1/45 of a second (about 0.022), so at the default rate the first update moves
    // the view without waiting.
    frameTime = 0.03f;
    shakeDelta = 0.005f;
}

void ShakeCamera::update() {
    if (!isshakeCamera || shakeTime <= 0.0f) {
        return;
    }
    float deltaTime = engine::Time::deltaTime();
    shakeTime -= deltaTime;
    // The last frame leaves before the view is moved again; onDisable() puts the full view back.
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
            // With shakeLevel 3 and shakeDelta 0.005, a random value of 0 gives an offset of
            // -0.005 and a value of 1 gives 0.01; the size stays 1.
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
    // The value is passed on every frame, not just when it changes.
    publicFun::Instance()->MTimeScale(value);
}

void ObstacleDeal::awake() {
    instance = this;
}

void ObstacleDeal::update() {
    engine::Camera* camera = engine::Camera::main();
    if (!target || !sceneRoot || !camera) {
        return;
    }
    engine::Vector3 centre = sceneRoot->position();
    engine::Vector3 cameraPosition = camera->transform()->position();
    engine::Vector3 towardsCamera = engine::Vector3{cameraPosition.x, 0.0f, cameraPosition.z} - centre;
    for (const engine::Ref<engine::Transform>& root : ObstacleRoots) {
        if (!root) {
            continue;
        }
        // The sign of the dot product gives the side of the centre: a root 5 units towards the
        // camera is see-through, one level with the centre (0) stays opaque.
        bool seeThrough = engine::Vector3::dot(towardsCamera, root->position() - centre) > 0.0f;
        for (engine::Transform* child : root->children()) {
            auto* renderer = child->gameObject()->getComponent<engine::MeshRenderer>();
            if (!renderer) {
                continue;
            }
            engine::Material& material = renderer->material();
            material.setColor("_Color", withAlpha(color1, seeThrough ? SeeThroughAlpha1 : 1.0f));
            material.setColor("_ColorDimExtra", withAlpha(color2, seeThrough ? SeeThroughAlpha2 : 1.0f));
            material.setColor("_ColorGradient", withAlpha(color3, seeThrough ? SeeThroughAlpha3 : 1.0f));
        }
    }
}

void FPSCtrl::start() {
    engine::Application::setTargetFrameRate(60);
}
