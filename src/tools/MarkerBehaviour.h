#pragma once

#include "engine/scene/Component.h"

// A click marker: it spins and pulses, and after its lifespan shrinks away and removes itself.
class MarkerBehaviour : public engine::Component {
public:
    bool canSpin = false;
    float spinRate = 0.0f; // degrees per second
    float currentScale = 0.0f;
    float initialScale = 1.0f;
    bool canScale = false;
    float scalePulseAmount = 0.25f;
    float scalePulseSpeed = 3.0f; // radians of the pulse per second
    bool isShrinking = false;
    float shrinkScale = 0.0f;
    float scaleThreshold = 0.01f;
    float markerLifespan = 3.0f; // seconds
    float shrinkRate = 0.0f;     // blend factor per second towards nothing
    float timer = 0.0f;
    float markerTimer = 0.0f;

    void awake() override;
    void update() override;
};
