#pragma once

#include "engine/scene/Component.h"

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

// Fixes the frame rate at start-up.
class FPSCtrl : public engine::Component {
public:
    void start() override;
};
