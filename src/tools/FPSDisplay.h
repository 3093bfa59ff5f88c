#pragma once

#include "engine/scene/Component.h"

// A frame-rate readout in the screen's top-left corner: the smoothed real frame duration in
// milliseconds and the frames per second it makes.
class FPSDisplay : public engine::Component {
public:
    float deltaTime = 0.0f; // seconds, smoothed

    void update() override;
    // The GUI pass.
    void lateUpdate() override;
};
