#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Timed input that drives the runtime's input path as a person would (--input-script FILE).
//
// One event per line: a time in seconds of unscaled time since the start, a verb, its
// arguments. Times never go down. '#' starts a comment; blank lines are ignored. Positions are
// screen pixels from the bottom-left corner, y up; a touch verb may end with a finger id
// (default 0).
//
//   0.50 down 640 360             a finger touches the screen
//   0.60 move 700 360             it moves
//   0.70 up 700 360               it lifts
//   1.00 drag 100 100 400 100 0.5 down at the first point, a move every 1/60 s along the line,
//                                 up at the second point 0.5 s later
//   0.90 click 640 360            down and up at one point (seen in two frames)
//   0.95 rightclick 640 360       the mouse moves there and its right button is pressed and released
//   1.00 key Q                    a key pressed and released (seen in two frames)
//   2.00 keydown Space            a key held ...
//   2.50 keyup Space              ... and released
//   3.00 mouse 200 300            the mouse pointer moves, no button
//   3.00 wheel -1                 mouse wheel notches (negative towards the player)
//
// Key names are those of keyCodeName ("A", "Alpha1", "Space", "Return", "KeypadEnter", "F11").
// Finger 0 is the mouse too: its down, move and up also move the mouse pointer and press and
// release the left button, so UI, gestures and mouse-reading code all see the same input.
struct InputEvent {
    enum class Kind { Down, Move, Up, KeyDown, KeyUp, Mouse, Wheel, ButtonDown, ButtonUp };

    double time = 0.0;
    Kind kind = Kind::Down;
    int finger = 0;
    Vector2 position;
    KeyCode key = KeyCode::None;
    float notches = 0.0f;
    int button = 0; // of ButtonDown and ButtonUp: 1 is the right mouse button
};

// Events in time order (shorthands expanded).
struct InputScript {
    std::vector<InputEvent> events;
};

struct InputScriptError {
    // 1-based; 0 when the file itself could not be read.
    int line = 0;
    std::string message;

    // "input script line 3: unknown event \"jump\"".
    std::string describe() const;
};

std::variant<InputScript, InputScriptError> parseInputScript(std::string_view text);
std::variant<InputScript, InputScriptError> loadInputScript(const std::filesystem::path& path);

} // namespace engine
