#pragma once

#include "engine/scene/Component.h"

// A short-lived effect: its texture scrolls sideways, slowing as it nears an offset of -2, and
// the object removes itself `lifeSpan` seconds after its first frame.
class Arrow : public engine::Component {
public:
    float textureSpeed = 0.0f; // blend factor per second towards the end offset
    float lifeSpan = 0.0f;     // seconds

    void update() override;

private:
    bool removalScheduled = false;
};
