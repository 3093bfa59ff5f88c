/*
 * Turns SDL events into engine calls, with positions converted by the mapping that comes with each
 * event. Mouse and finger events go through handlers that remember held buttons and the touch ids
 * given to fingers; motion, release and cancelAll depend on that memory. Keys and the wheel are
 * passed on without any state.
 */
#include "backend/sdl/InputTranslator.h"

#include <algorithm>

namespace backend::sdl {
namespace {

using engine::KeyCode;

// The engine numbers right before middle, the reverse of SDL, so the values cannot be derived by
// subtraction. Extra buttons give nothing and are ignored.
std::optional<int> engineButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return std::nullopt;
    }
}

float ratio(int pixels, int points) {
    // A window without a size gives a scale of 1 instead of a division by zero.
    return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

} // namespace

engine::Vector2 ScreenMapping::fromMouse(int x, int y) const {
    float scaleX = ratio(pixelWidth, windowWidth);
    float scaleY = ratio(pixelHeight, windowHeight);
    // The half is added in window points, before scaling. With a window 100 points high drawn at
    // 200 pixels, y = 0 becomes 200 - 0.5 * 2 = 199, just below the top edge.
    return {(static_cast<float>(x) + 0.5f) * scaleX,
            static_cast<float>(pixelHeight) - (static_cast<float>(y) + 0.5f) * scaleY};
}

engine::Vector2 ScreenMapping::fromTouch(float x, float y) const {
    // Fractions need only the pixel size: y = 0 is the top and becomes pixelHeight, y = 1 becomes
    // 0.
    return {x * static_cast<float>(pixelWidth), (1.0f - y) * static_cast<float>(pixelHeight)};
}

bool InputTranslator::handle(const SDL_Event& event, const ScreenMapping& mapping,
                             engine::InputSystem& input) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            engine::Vector2 at = mapping.fromMouse(event.motion.x, event.motion.y);
            input.mouseMoved(at);
            // Touch 0 exists only between a left press and its release, so plain hovering moves
            // the mouse but no touch.
            if (buttonsHeld_[0]) {
                input.touchMoved(0, at);
            }
        }
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            mouseButton(event.button, mapping, input);
        }
        return true;
    case SDL_MOUSEWHEEL: {
        float notches = event.wheel.preciseY;
        // A flipped wheel reports reversed values; negating them gives the engine one sign
        // convention.
        input.mouseWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        finger(event.tfinger, mapping, input);
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeated presses are dropped, so holding a key gives a single keyDown. Repeats and
        // unknown keys still count as handled.
        if (std::optional<KeyCode> key = keyCodeFor(event.key.keysym.sym); key && event.key.repeat == 0) {
            event.type == SDL_KEYDOWN ? input.keyDown(*key) : input.keyUp(*key);
        }
        return true;
    default:
        return false;
    }
}

void InputTranslator::mouseButton(const SDL_MouseButtonEvent& event, const ScreenMapping& mapping,
                                  engine::InputSystem& input) {
    std::optional<int> button = engineButton(event.button);
    if (!button) {
        return;
    }
    bool down = event.type == SDL_MOUSEBUTTONDOWN;
    engine::Vector2 at = mapping.fromMouse(event.x, event.y);
    // The position goes first, so the engine already has the pointer in place when the button
    // changes.
    input.mouseMoved(at);
    input.mouseButton(*button, down);
    // Kept for motion events, which drag touch 0, and for cancelAll, which must know what to lift.
    buttonsHeld_[*button] = down;
    if (*button == 0) {
        down ? input.touchBegan(0, at) : input.touchEnded(0, at);
    }
}

void InputTranslator::finger(const SDL_TouchFingerEvent& event, const ScreenMapping& mapping,
                             engine::InputSystem& input) {
    engine::Vector2 at = mapping.fromTouch(event.x, event.y);
    auto key = std::make_pair(event.touchId, event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        input.touchBegan(fingerIdFor(event.touchId, event.fingerId), at);
        return;
    }
    auto found = fingers_.find(key);
    // Fingers that are not in the map, such as those still down after cancelAll, have no engine
    // touch to move or end.
    if (found == fingers_.end()) {
        return;
    }
    if (event.type == SDL_FINGERMOTION) {
        input.touchMoved(found->second, at);
    } else {
        input.touchEnded(found->second, at);
        // Erasing the entry frees the id for the next finger.
        fingers_.erase(found);
    }
}

int InputTranslator::fingerIdFor(SDL_TouchID touch, SDL_FingerID finger) {
    // Starts at 1 because touch 0 belongs to the left mouse button. With ids 1 and 3 taken, the
    // next finger gets 2.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    fingers_[{touch, finger}] = id;
    return id;
}

void InputTranslator::cancelAll(engine::InputSystem& input) {
    for (int button = 0; button < engine::InputSystem::MouseButtons; ++button) {
        if (buttonsHeld_[button]) {
            input.mouseButton(button, false);
            buttonsHeld_[button] = false;
            if (button == 0) {
                // The press was cut short, so its touch is cancelled, not ended as a real release
                // would do.
                input.touchCanceled(0);
            }
        }
    }
    for (const auto& [sdlFinger, id] : fingers_) {
        input.touchCanceled(id);
    }
    fingers_.clear();
}

std::optional<engine::KeyCode> keyCodeFor(SDL_Keycode key) {
    // SDL's codes for letters, and for the digits and F1 to F12 below, are consecutive, so the
    // distance from the first carries over: SDLK_c becomes A + 2. This relies on KeyCode listing
    // each of these groups in the same unbroken order.
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_KP_ENTER:
        return KeyCode::KeypadEnter;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    default:
        return std::nullopt;
    }
}

} // namespace backend::sdl
