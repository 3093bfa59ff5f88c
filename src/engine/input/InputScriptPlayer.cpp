/*
 * Feeds a script's timed events into the input system as the runtime's clock reaches them. A frame
 * hook holds the script and an index of the next event; each time it runs, it hands over the
 * events now due in list order, and a switch turns each into mouse, touch, key or wheel calls.
 */
#include "engine/input/InputScriptPlayer.h"

#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"

#include <memory>

namespace engine {
namespace {

// Absorbs the rounding of a sum of frame steps (30 x 1/60 s reaches 0.5 s).
constexpr double TimeTolerance = 1e-9;

void queue(InputSystem& input, const InputEvent& event) {
    bool mouseToo = event.finger == 0;
    switch (event.kind) {
    case InputEvent::Kind::Down:
        if (mouseToo) {
            // The pointer moves before the button changes, so the press lands at the event's
            // position and not at the previous one.
            input.mouseMoved(event.position);
            input.mouseButton(0, true);
        }
        input.touchBegan(event.finger, event.position);
        break;
    case InputEvent::Kind::Move:
        if (mouseToo) {
            input.mouseMoved(event.position);
        }
        input.touchMoved(event.finger, event.position);
        break;
    case InputEvent::Kind::Up:
        if (mouseToo) {
            input.mouseMoved(event.position);
            input.mouseButton(0, false);
        }
        input.touchEnded(event.finger, event.position);
        break;
    case InputEvent::Kind::KeyDown:
        input.keyDown(event.key);
        break;
    case InputEvent::Kind::KeyUp:
        input.keyUp(event.key);
        break;
    case InputEvent::Kind::Mouse:
        input.mouseMoved(event.position);
        break;
    case InputEvent::Kind::Wheel:
        input.mouseWheel(event.notches);
        break;
    case InputEvent::Kind::ButtonDown:
    case InputEvent::Kind::ButtonUp:
        input.mouseButton(event.button, event.kind == InputEvent::Kind::ButtonDown);
        break;
    }
}

} // namespace

void startInputScript(Runtime& runtime, InputScript script) {
    // The hook outlives this call, so script and index live on the heap and are owned by the hook.
    // The runtime is captured by reference and must outlive it.
    auto playing = std::make_shared<InputScript>(std::move(script));
    auto next = std::make_shared<std::size_t>(0);
    runtime.addFrameHook(FramePhase::InputSources, [&runtime, playing, next] {
        double now = runtime.clock().unscaledTime();
        std::vector<InputEvent>& events = playing->events;
        // A loop, because several events can fall due in one frame. It stops at the first event
        // still ahead, so it relies on the list's time order.
        while (*next < events.size() && events[*next].time <= now + TimeTolerance) {
            queue(runtime.input(), events[(*next)++]);
        }
    });
}

} // namespace engine
