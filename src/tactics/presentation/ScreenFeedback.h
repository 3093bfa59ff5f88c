#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace engine {
class Camera;
}

// Shakes its camera by moving the camera's viewport rectangle for a short while.
class ShakeCamera : public engine::Component {
public:
    float shakeLevel = 3.0f;
    float setShakeTime = 0.3f;
    float shakeFps = 45.0f;
    bool isshakeCamera = false;
    float fps = 45.0f;
    float shakeTime = 0.0f;
    float frameTime = 0.0f;
    float shakeDelta = 0.005f;
    engine::Ref<engine::Camera> selfCamera;

    void onEnable() override;
    void update() override;
    void onDisable() override;
};

// Drives the global time scale from a value a cut-scene can animate.
class TimeScaler : public engine::Component {
public:
    float value = 1.0f;
    void update() override;
};

// Makes the scenery between the camera and the arena see-through.
class ObstacleDeal : public engine::Component {
public:
    static inline engine::Ref<ObstacleDeal> instance;

    engine::Ref<engine::GameObject> target;
    std::vector<engine::Ref<engine::Transform>> ObstacleRoots;
    engine::Ref<engine::Transform> sceneRoot;
    engine::Color color1;
    engine::Color color2;
    engine::Color color3;

    void awake() override;
    void update() override;
};

// Fixes the frame rate at start-up.
class FPSCtrl : public engine::Component {
public:
    void start() override;
};
