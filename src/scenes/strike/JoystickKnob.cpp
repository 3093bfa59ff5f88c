/*
 * Moves the knob after the frame's updates, so it shows the stick's latest axes; 0.5 gives 30
 * pixels at the default travel.
 */
#include "scenes/strike/JoystickKnob.h"

#include "engine/input/VirtualJoystick.h"
#include "engine/ui/RectTransform.h"

namespace scenes::strike {

void JoystickKnob::lateUpdate() {
    if (joystick && knob) {
        knob->setAnchoredPosition(joystick->axes() * travel);
    }
}

} // namespace scenes::strike
