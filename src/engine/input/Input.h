#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen. Positions are pixels with the origin at the bottom-left and y up.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame, in pixels.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// The input model of the runtime. A backend (or an input script) queues raw events at any time;
// they take effect at the next frame's input step, one change per key, button or finger per
// frame, so a press and a release in the same instant are seen in two frames and nothing is lost.
class InputSystem {
public:
    static constexpr int MouseButtons = 3;

    InputSystem() = default;
    // It keeps pointers to its own switches.
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void keyDown(KeyCode key);
    void keyUp(KeyCode key);
    void mouseMoved(Vector2 position);
    void mouseButton(int button, bool down);
    void mouseWheel(float notches);
    void touchBegan(int fingerId, Vector2 position);
    void touchMoved(int fingerId, Vector2 position);
    void touchEnded(int fingerId, Vector2 position);
    void touchCanceled(int fingerId);

    // The frame's input step.
    void beginFrame();

    bool key(KeyCode key) const { return keys_[index(key)].held; }
    bool keyDownThisFrame(KeyCode key) const { return keys_[index(key)].down; }
    bool keyUpThisFrame(KeyCode key) const { return keys_[index(key)].up; }
    Vector2 mousePosition() const { return mousePosition_; }
    // Whether a mouse has told where it is: until then there is no pointer to hover with, and
    // the mouse position is only the origin.
    bool mousePresent() const { return mousePresent_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    float wheelDelta() const { return wheel_; }
    bool mouseButtonHeld(int button) const;
    bool mouseButtonDown(int button) const;
    bool mouseButtonUp(int button) const;
    const std::vector<Touch>& touches() const { return touches_; }
    // Unknown axis names read 0 and are reported once.
    float axis(std::string_view name) const;
    bool button(std::string_view name) const;
    bool buttonDown(std::string_view name) const;
    bool buttonUp(std::string_view name) const;
    bool anyKeyDown() const;

private:
    enum class EventKind { KeyDown, KeyUp, MouseMove, MouseButtonDown, MouseButtonUp, Wheel, TouchBegan, TouchMoved, TouchEnded, TouchCanceled };
    struct Event {
        EventKind kind;
        int code = 0; // key, button or finger
        Vector2 position;
        float amount = 0.0f;
    };
    struct Switch {
        bool held = false;
        bool down = false;
        bool up = false;
        bool changed = false;
    };

    static std::size_t index(KeyCode key) { return static_cast<std::size_t>(key); }
    struct TrackedTouch {
        Touch touch;
        Vector2 startOfFrame;
        bool changed = false;
    };

    bool apply(const Event& event);
    bool applySwitch(Switch& state, bool pressed);
    bool applyTouch(const Event& event);
    TrackedTouch* findTouch(int fingerId);

    std::vector<Event> queued_;
    std::vector<Event> deferred_;
    std::array<Switch, static_cast<std::size_t>(KeyCode::Count)> keys_{};
    std::array<Switch, MouseButtons> mouseButtons_{};
    // The keys and buttons that changed this frame: the next frame clears only those.
    std::vector<Switch*> changedSwitches_;
    Vector2 mousePosition_;
    bool mousePresent_ = false;
    Vector2 mouseDelta_;
    Vector2 lastMousePosition_;
    float wheel_ = 0.0f;
    std::vector<TrackedTouch> tracked_;
    std::vector<Touch> touches_;
    mutable std::vector<std::string> reportedAxes_;
};

// The game's view of the input of the running runtime.
class Input {
public:
    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    static bool anyKeyDown();
    static Vector2 mousePosition();
    static bool mousePresent();
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static int touchCount();
    static Touch getTouch(int index);
    // "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel".
    static float getAxis(std::string_view name);
    // "Fire1" (left mouse button or left control), "Jump" (space).
    static bool getButton(std::string_view name);
    static bool getButtonDown(std::string_view name);
    static bool getButtonUp(std::string_view name);
};

} // namespace engine
