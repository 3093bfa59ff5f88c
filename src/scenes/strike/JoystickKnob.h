#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
class VirtualJoystick;
} // namespace engine

namespace scenes::strike {

// Shows where the on-screen stick is pushed: the knob sits off the stick's centre by its axes
// times `travel` pixels.
class JoystickKnob : public engine::Component {
public:
    engine::Ref<engine::VirtualJoystick> joystick;
    engine::Ref<engine::RectTransform> knob;
    float travel = 60.0f;

    void lateUpdate() override;
};

} // namespace scenes::strike
