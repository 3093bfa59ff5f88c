#pragma once

#include "engine/scene/Component.h"

// Removes its object `delay` seconds of game time after start-up.
class AutoDestroy : public engine::Component {
public:
    float delay = 3.0f;

    void start() override;
};
