#pragma once

#include "engine/scene/Component.h"

// Turns its object about its own vertical axis.
class Spinner : public engine::Component {
public:
    float spinRate = 0.0f; // degrees per second

    void update() override;
};
