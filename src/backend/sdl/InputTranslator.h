#pragma once

#include "engine/input/Input.h"

#include <SDL.h>
#include <map>
#include <optional>
#include <utility>

namespace backend::sdl {

// Sizes that turn SDL's coordinates into the engine's: mouse positions come in window points,
// touches as fractions of the window, and the engine counts drawing pixels from the bottom-left.
struct ScreenMapping {
    int windowWidth = 0;
    int windowHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;

    // A mouse position to the centre of its pixel, y up.
    engine::Vector2 fromMouse(int x, int y) const;
    engine::Vector2 fromTouch(float x, float y) const;
};

// Feeds SDL's input events to the engine: the mouse (its left button is also touch 0, as on a
// phone), touch fingers as touches of their own (ids from 1, the smallest free one first),
// keys and the wheel. Mouse events SDL makes up from touches are passed over: the touch itself
// is delivered.
class InputTranslator {
public:
    // True when the event was input (and went to `input`).
    bool handle(const SDL_Event& event, const ScreenMapping& mapping, engine::InputSystem& input);
    // Lifts the held mouse buttons and cancels every touch: the window lost focus mid-press and
    // will not hear the release.
    void cancelAll(engine::InputSystem& input);

private:
    void mouseButton(const SDL_MouseButtonEvent& event, const ScreenMapping& mapping,
                     engine::InputSystem& input);
    void finger(const SDL_TouchFingerEvent& event, const ScreenMapping& mapping, engine::InputSystem& input);
    int fingerIdFor(SDL_TouchID touch, SDL_FingerID finger);

    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    bool buttonsHeld_[engine::InputSystem::MouseButtons] = {};
};

// The engine's key for an SDL key; nothing for keys the engine has no name for.
std::optional<engine::KeyCode> keyCodeFor(SDL_Keycode key);

} // namespace backend::sdl
