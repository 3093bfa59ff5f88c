/*
 * Converts key codes to names and back through one table, in which a name's index is the numeric
 * value of its key code.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {
namespace {

// The order must match the enumerators: index 1 is "A" and index 28 is "Alpha1". A new key needs
// its name at the same place here.
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> Names{
    "None",       "A",          "B",          "C",          "D",         "E",        "F",        "G",
    "H",          "I",          "J",          "K",          "L",         "M",        "N",        "O",
    "P",          "Q",          "R",          "S",          "T",         "U",        "V",        "W",
    "X",          "Y",          "Z",          "Alpha0",     "Alpha1",    "Alpha2",   "Alpha3",   "Alpha4",
    "Alpha5",     "Alpha6",     "Alpha7",     "Alpha8",     "Alpha9",    "Space",    "Return",   "KeypadEnter",
    "Escape",     "Backspace",  "Tab",        "LeftArrow",  "RightArrow", "UpArrow", "DownArrow", "LeftShift",
    "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",  "F1",       "F2",       "F3",
    "F4",         "F5",         "F6",         "F7",         "F8",        "F9",       "F10",      "F11",
    "F12"};

} // namespace

std::optional<KeyCode> keyCodeFromName(std::string_view name) {
    // Starting at 1 skips "None", so that text gives nullopt just like an unknown name. The match
    // is exact, including case.
    for (std::size_t i = 1; i < Names.size(); ++i) {
        if (Names[i] == name) {
            return static_cast<KeyCode>(i);
        }
    }
    return std::nullopt;
}

std::string_view keyCodeName(KeyCode key) {
    auto index = static_cast<std::size_t>(key);
    // Values past the table, such as Count, read as "None".
    return index < Names.size() ? Names[index] : "None";
}

} // namespace engine
