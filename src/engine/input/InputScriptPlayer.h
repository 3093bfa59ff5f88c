#pragma once

#include "engine/input/InputScript.h"

namespace engine {

class Runtime;

// Plays the script into the runtime's input: registered in FramePhase::InputSources, it queues
// each event into the InputSystem in the first frame whose unscaled time has reached the
// event's time, so the event takes effect in that frame's input step like a person's input.
void startInputScript(Runtime& runtime, InputScript script);

} // namespace engine
