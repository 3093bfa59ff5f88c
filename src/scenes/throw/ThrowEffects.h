#pragma once

#include "engine/scene/Component.h"

class EffectManager;

namespace scenes::throwing {

// On every effect template: the copy's particles play as it wakes, and the copy removes itself
// after `lifeTime` seconds. The templates themselves stay switched off, so they never start.
class OneShotEffect : public engine::Component {
public:
    float lifeTime = 1.0f;

    void start() override;
};

// The level's effect manager with its four templates: the hit spray, the spike burst, the flash
// at the throw point and the smoke at the thrower's hand.
EffectManager* buildEffectManager();

} // namespace scenes::throwing
