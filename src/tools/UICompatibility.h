#pragma once

#include "engine/scene/Component.h"

// For a UI toggle: whether touches that begin over a widget are kept from the touch gestures.
class UICompatibility : public engine::Component {
public:
    void SetCompatibility(bool value);
};
