/*
 * Collects raw input as queued events and turns it into a steady per-frame state that games poll.
 * Between frames the event methods only append to the queue; beginFrame() resets the one-frame
 * flags, then applies the events in order through apply(), which hands keys and buttons to
 * applySwitch() and fingers to applyTouch(). Either can refuse an event, and that event and all
 * later ones then wait for the next frame. The static Input functions at the end read the same
 * state from the current runtime.
 */
#include "engine/input/Input.h"

#include "engine/Runtime.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace engine {
namespace {

// Pixels of mouse travel per unit of the "Mouse X" and "Mouse Y" axes, and axis units per
// wheel notch.
constexpr float MouseAxisPerPixel = 0.1f;
constexpr float WheelAxisPerNotch = 0.1f;

} // namespace

void InputSystem::keyDown(KeyCode key) { queued_.push_back({EventKind::KeyDown, static_cast<int>(key), {}, 0.0f}); }
void InputSystem::keyUp(KeyCode key) { queued_.push_back({EventKind::KeyUp, static_cast<int>(key), {}, 0.0f}); }
void InputSystem::mouseMoved(Vector2 position) { queued_.push_back({EventKind::MouseMove, 0, position, 0.0f}); }
void InputSystem::mouseButton(int button, bool down) {
    // Other buttons are dropped here, because apply() uses the number as an array index without
    // checking it again.
    if (button >= 0 && button < MouseButtons) {
        queued_.push_back({down ? EventKind::MouseButtonDown : EventKind::MouseButtonUp, button, {}, 0.0f});
    }
}
void InputSystem::mouseWheel(float notches) { queued_.push_back({EventKind::Wheel, 0, {}, notches}); }
void InputSystem::touchBegan(int fingerId, Vector2 position) {
    queued_.push_back({EventKind::TouchBegan, fingerId, position, 0.0f});
}
void InputSystem::touchMoved(int fingerId, Vector2 position) {
    queued_.push_back({EventKind::TouchMoved, fingerId, position, 0.0f});
}
void InputSystem::touchEnded(int fingerId, Vector2 position) {
    queued_.push_back({EventKind::TouchEnded, fingerId, position, 0.0f});
}
void InputSystem::touchCanceled(int fingerId) { queued_.push_back({EventKind::TouchCanceled, fingerId, {}, 0.0f}); }

// The order matters: last frame's flags are cleared first, then events are applied, and deltas and
// the public touch list are derived last from the result.
void InputSystem::beginFrame() {
    for (Switch* s : changedSwitches_) {
        s->down = s->up = s->changed = false;
    }
    changedSwitches_.clear();
    wheel_ = 0.0f;
    // A finished touch stays listed for the one frame that reports its end and is removed at the
    // start of the next, which also frees its finger id for a new touch.
    std::erase_if(tracked_, [](const TrackedTouch& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (TrackedTouch& t : tracked_) {
        // Stationary is the phase of a touch that gets no event this frame; applyTouch() overrides
        // it.
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = Vector2::zero();
        t.startOfFrame = t.touch.position;
        t.changed = false;
    }

    // Deferred events are older than the queued ones, so they go first.
    std::vector<Event> events = std::move(deferred_);
    deferred_.clear();
    events.insert(events.end(), queued_.begin(), queued_.end());
    queued_.clear();
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (!apply(events[i])) {
            // A second change of the same key, button or finger waits for the next frame, and so
            // does everything after it, to keep the order of events.
            deferred_.assign(events.begin() + static_cast<std::ptrdiff_t>(i), events.end());
            break;
        }
    }

    mouseDelta_ = mousePosition_ - lastMousePosition_;
    lastMousePosition_ = mousePosition_;
    touches_.clear();
    // The delta is measured from the position at the start of the frame, so several moves add up:
    // from x 10 to 14 and then 20 gives 10.
    for (TrackedTouch& t : tracked_) {
        t.touch.deltaPosition = t.touch.position - t.startOfFrame;
        touches_.push_back(t.touch);
    }
}

// Returns false when the event must wait for a later frame. Press, release and press of one key
// queued together take three frames: each frame accepts one change, and the rest is deferred
// because `changed` is already set.
bool InputSystem::applySwitch(Switch& state, bool pressed) {
    if (state.changed || state.held == pressed) {
        return state.held == pressed && !state.changed; // a repeated press is harmless
    }
    state.held = pressed;
    state.down = pressed;
    state.up = !pressed;
    state.changed = true;
    // Without this entry the next beginFrame() would not reset the flags, and the key would read
    // as just pressed for good.
    changedSwitches_.push_back(&state);
    return true;
}

// True means the event is used up, even if it had no effect; false makes beginFrame() stop and
// defer.
bool InputSystem::apply(const Event& event) {
    switch (event.kind) {
    case EventKind::KeyDown:
    case EventKind::KeyUp: {
        auto key = static_cast<std::size_t>(event.code);
        // A code outside the table is swallowed with true, so it cannot hold up the events behind
        // it.
        return key < keys_.size() ? applySwitch(keys_[key], event.kind == EventKind::KeyDown) : true;
    }
    case EventKind::MouseMove:
        mousePosition_ = event.position;
        mousePresent_ = true;
        return true;
    case EventKind::MouseButtonDown:
    case EventKind::MouseButtonUp:
        return applySwitch(mouseButtons_[static_cast<std::size_t>(event.code)], event.kind == EventKind::MouseButtonDown);
    case EventKind::Wheel:
        // Notches add up within a frame: events of 1 and 2 make 3, which axis() reads as 0.3.
        wheel_ += event.amount;
        return true;
    default:
        return applyTouch(event);
    }
}

// The pointer is into tracked_, so it is good only until that vector grows or shrinks.
InputSystem::TrackedTouch* InputSystem::findTouch(int fingerId) {
    for (TrackedTouch& t : tracked_) {
        if (t.touch.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

bool InputSystem::applyTouch(const Event& event) {
    TrackedTouch* existing = findTouch(event.code);
    switch (event.kind) {
    case EventKind::TouchBegan:
        if (existing) {
            // If that touch ended in this same frame, the next beginFrame() removes it and the
            // retried event succeeds.
            return false; // the previous touch of this finger must end first
        }
        // The starting position doubles as the start-of-frame position, so a new touch reports no
        // movement.
        tracked_.push_back({{event.code, event.position, Vector2::zero(), TouchPhase::Began}, event.position, true});
        return true;
    case EventKind::TouchMoved:
        if (!existing) {
            return true;
        }
        // A move in the frame a touch began has to wait, otherwise the Began phase would be
        // overwritten before anyone could read it.
        if (existing->touch.phase == TouchPhase::Began || existing->touch.phase == TouchPhase::Ended ||
            existing->touch.phase == TouchPhase::Canceled) {
            return false;
        }
        // A move to the same place leaves the phase Stationary.
        if (!(existing->touch.position == event.position)) {
            existing->touch.position = event.position;
            existing->touch.phase = TouchPhase::Moved;
        }
        return true;
    case EventKind::TouchEnded:
    case EventKind::TouchCanceled:
        if (!existing) {
            return true;
        }
        // The end waits in the same way, so a quick tap shows Began in one frame and Ended in the
        // next. An end may follow a move within one frame: the phase is then Ended and the delta
        // still includes the move.
        if (existing->touch.phase == TouchPhase::Began || existing->touch.phase == TouchPhase::Ended ||
            existing->touch.phase == TouchPhase::Canceled) {
            return false;
        }
        // A cancel event carries no position, so the touch keeps its last known one.
        if (event.kind == EventKind::TouchEnded) {
            existing->touch.position = event.position;
        }
        existing->touch.phase = event.kind == EventKind::TouchEnded ? TouchPhase::Ended : TouchPhase::Canceled;
        return true;
    default:
        return true;
    }
}

// A button number outside 0 to 2 reads as not held; the two methods below treat it likewise.
bool InputSystem::mouseButtonHeld(int button) const {
    return button >= 0 && button < MouseButtons && mouseButtons_[static_cast<std::size_t>(button)].held;
}
bool InputSystem::mouseButtonDown(int button) const {
    return button >= 0 && button < MouseButtons && mouseButtons_[static_cast<std::size_t>(button)].down;
}
bool InputSystem::mouseButtonUp(int button) const {
    return button >= 0 && button < MouseButtons && mouseButtons_[static_cast<std::size_t>(button)].up;
}

float InputSystem::axis(std::string_view name) const {
    // Either key of a pair gives 1, and both together still give 1. Opposite directions cancel
    // out: D with A reads 0.
    auto held = [&](KeyCode a, KeyCode b) { return key(a) || key(b) ? 1.0f : 0.0f; };
    if (name == "Horizontal") {
        return held(KeyCode::D, KeyCode::RightArrow) - held(KeyCode::A, KeyCode::LeftArrow);
    }
    if (name == "Vertical") {
        return held(KeyCode::W, KeyCode::UpArrow) - held(KeyCode::S, KeyCode::DownArrow);
    }
    if (name == "Mouse X") {
        return mouseDelta_.x * MouseAxisPerPixel;
    }
    if (name == "Mouse Y") {
        return mouseDelta_.y * MouseAxisPerPixel;
    }
    if (name == "Mouse ScrollWheel") {
        return wheel_ * WheelAxisPerNotch;
    }
    // The name is remembered so that a game polling it every frame logs one error, not one per
    // frame.
    if (std::find(reportedAxes_.begin(), reportedAxes_.end(), name) == reportedAxes_.end()) {
        reportedAxes_.emplace_back(name);
        Log::error("unknown input axis \"" + std::string(name) + "\"");
    }
    return 0.0f;
}

// Unlike axis(), an unknown name is not logged; it just reads false. The same holds for
// buttonDown() and buttonUp().
bool InputSystem::button(std::string_view name) const {
    if (name == "Fire1") {
        return mouseButtonHeld(0) || key(KeyCode::LeftControl);
    }
    return name == "Jump" && key(KeyCode::Space);
}

bool InputSystem::buttonDown(std::string_view name) const {
    if (name == "Fire1") {
        // Either source is enough: pressing left control while the mouse button is already held
        // counts as a new press.
        return mouseButtonDown(0) || keyDownThisFrame(KeyCode::LeftControl);
    }
    return name == "Jump" && keyDownThisFrame(KeyCode::Space);
}

bool InputSystem::buttonUp(std::string_view name) const {
    if (name == "Fire1") {
        return mouseButtonUp(0) || keyUpThisFrame(KeyCode::LeftControl);
    }
    return name == "Jump" && keyUpThisFrame(KeyCode::Space);
}

// Only presses that took effect this frame count; a key held from earlier does not.
bool InputSystem::anyKeyDown() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const Switch& s) { return s.down; }) ||
           std::any_of(mouseButtons_.begin(), mouseButtons_.end(), [](const Switch& s) { return s.down; });
}

namespace {
// Looked up on each call, so the functions below follow whichever runtime is current.
InputSystem& input() { return Runtime::current().input(); }
} // namespace

bool Input::getKey(KeyCode key) { return input().key(key); }
bool Input::getKeyDown(KeyCode key) { return input().keyDownThisFrame(key); }
bool Input::getKeyUp(KeyCode key) { return input().keyUpThisFrame(key); }
bool Input::anyKeyDown() { return input().anyKeyDown(); }
Vector2 Input::mousePosition() { return input().mousePosition(); }
bool Input::mousePresent() { return input().mousePresent(); }
bool Input::getMouseButton(int button) { return input().mouseButtonHeld(button); }
bool Input::getMouseButtonDown(int button) { return input().mouseButtonDown(button); }
bool Input::getMouseButtonUp(int button) { return input().mouseButtonUp(button); }
int Input::touchCount() { return static_cast<int>(input().touches().size()); }
Touch Input::getTouch(int index) {
    const auto& touches = input().touches();
    // An index out of range gives a default Touch, which has finger id 0 and the phase Began, so
    // the result alone does not tell that there was no touch.
    return index >= 0 && index < static_cast<int>(touches.size()) ? touches[static_cast<std::size_t>(index)] : Touch{};
}
float Input::getAxis(std::string_view name) { return input().axis(name); }
bool Input::getButton(std::string_view name) { return input().button(name); }
bool Input::getButtonDown(std::string_view name) { return input().buttonDown(name); }
bool Input::getButtonUp(std::string_view name) { return input().buttonUp(name); }

} // namespace engine
