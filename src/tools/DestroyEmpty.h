#pragma once

#include "engine/scene/Component.h"

// Removes its object once it has no child objects left.
class DestroyEmpty : public engine::Component {
public:
    void update() override;
};
