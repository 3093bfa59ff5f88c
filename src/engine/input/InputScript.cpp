/*
 * Parses a text script of timed input into a list of events sorted by time. parseInputScript()
 * splits the text into lines and words, checks that the times never go back, and gives each line
 * to one LineReader, which expands its verb into one or more events. The reader and the parser
 * share a map of finger states, so that a line can be checked against what earlier lines did to
 * the same finger. The first error ends the parse and is returned with its line number in place of
 * the script.
 */
#include "engine/input/InputScript.h"

#include "engine/platform/DisplayText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

// A drag moves its finger this often (seconds), whatever the frame rate.
constexpr double DragStep = 1.0 / 60.0;
// Longer than any drag a person makes; each second of drag is 60 events in memory.
constexpr double LongestDrag = 60.0;

// Splits a line at blanks after cutting off a comment: "1.5 down 10 20 # tap" gives four words.
// The words are views into the text, which must outlive them. The carriage return counts as a
// blank, so files with Windows line ends parse the same.
std::vector<std::string_view> wordsOf(std::string_view line) {
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t start = line.find_first_not_of(" \t\r", i);
        if (start == std::string_view::npos) {
            break;
        }
        std::size_t end = line.find_first_of(" \t\r", start);
        end = end == std::string_view::npos ? line.size() : end;
        words.push_back(line.substr(start, end - start));
        i = end;
    }
    return words;
}

// The whole word has to be a number that fits the type: "12px" and an int that overflows both give
// nothing.
template <class T> std::optional<T> numberFrom(std::string_view word) {
    T value{};
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan", which would break the time comparisons and the
        // positions.
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

// `down` belongs to the down and up verbs. A drag leaves it false and sets `busyUntil` instead, as
// its own events already include the release.
struct FingerState {
    bool down = false;
    double busyUntil = 0.0;
};

// What a script says is shown escaped: it may be any bytes at all.
std::string quoted(std::string_view word) {
    return quotedForDisplay(word, 40);
}

// Reads one line's event (after its time) into the script; an error message or nothing.
class LineReader {
public:
    LineReader(InputScript& script, std::map<int, FingerState>& fingers)
        : script_(script), fingers_(fingers) {}

    // The words are kept as members for the helpers and are valid for this call's line. Failing
    // helpers may leave the finger states half updated, which does no harm because the parse stops
    // at the first error.
    std::string read(double time, std::string_view verb, std::vector<std::string_view> args) {
        time_ = time;
        verb_ = verb;
        args_ = std::move(args);
        if (verb == "down" || verb == "move" || verb == "up") {
            return touch();
        }
        if (verb == "drag") {
            return drag();
        }
        if (verb == "click") {
            return click();
        }
        if (verb == "rightclick") {
            return rightClick();
        }
        if (verb == "key" || verb == "keydown" || verb == "keyup") {
            return key();
        }
        if (verb == "mouse") {
            return mouse();
        }
        if (verb == "wheel") {
            return wheel();
        }
        return "unknown event " + quoted(verb) + " (down, move, up, drag, click, rightclick, key, keydown, keyup, mouse, wheel)";
    }

private:
    std::string arity(std::string_view expected) const {
        return std::string(verb_) + " takes " + std::string(expected) + ", got " +
               std::to_string(args_.size()) + (args_.size() == 1 ? " argument" : " arguments");
    }

    // Reads args_[from..] as floats.
    std::string numbers(std::size_t from, std::size_t count, std::vector<float>& out) const {
        for (std::size_t i = from; i < from + count; ++i) {
            std::optional<float> value = numberFrom<float>(args_[i]);
            if (!value) {
                return "bad number " + quoted(args_[i]);
            }
            out.push_back(*value);
        }
        return {};
    }

    // A missing argument means finger 0, which is how the optional trailing finger id works.
    std::string finger(std::size_t index, int& id) const {
        if (index >= args_.size()) {
            id = 0;
            return {};
        }
        std::optional<int> value = numberFrom<int>(args_[index]);
        if (!value || *value < 0) {
            return "bad finger id " + quoted(args_[index]);
        }
        id = *value;
        return {};
    }

    // "x y" as the arguments, and an optional finger id after them when `fingerId` takes one.
    std::string point(Vector2& at, int* fingerId = nullptr) const {
        const bool fits = fingerId ? args_.size() == 2 || args_.size() == 3 : args_.size() == 2;
        if (!fits) {
            return arity(fingerId ? "x y [finger]" : "x y");
        }
        std::vector<float> xy;
        if (std::string error = numbers(0, 2, xy); !error.empty()) {
            return error;
        }
        at = {xy[0], xy[1]};
        return fingerId ? finger(2, *fingerId) : std::string{};
    }

    // A touch, drag or click may start only on a finger that is neither held down nor inside an
    // earlier drag.
    std::string checkFree(int id, const FingerState& state) const {
        if (state.down) {
            return "finger " + std::to_string(id) + " is already down";
        }
        return checkNotDragging(id, state);
    }

    std::string checkNotDragging(int id, const FingerState& state) const {
        // The end itself is free: after a drag at 1 s lasting 0.5 s, an event at 1.5 s is
        // accepted, and it still comes after the drag's release because that was added first.
        if (time_ < state.busyUntil) {
            std::ostringstream message;
            message << "finger " << id << " is in a drag until " << state.busyUntil << " s";
            return message.str();
        }
        return {};
    }

    // Fills the fields common to all kinds; callers set the key, button or notches on the last
    // event afterwards.
    void add(double time, InputEvent::Kind kind, int finger, Vector2 position) {
        InputEvent& event = script_.events.emplace_back();
        event.time = time;
        event.kind = kind;
        event.finger = finger;
        event.position = position;
    }

    std::string touch() {
        Vector2 at;
        int id = 0;
        if (std::string error = point(at, &id); !error.empty()) {
            return error;
        }
        // Creates a free finger the first time an id is used.
        FingerState& state = fingers_[id];
        InputEvent::Kind kind = InputEvent::Kind::Down;
        if (verb_ == "down") {
            if (std::string error = checkFree(id, state); !error.empty()) {
                return error;
            }
            state.down = true;
        } else {
            // Also rejects a move or up during a drag, because a drag does not set `down`.
            if (!state.down) {
                return "finger " + std::to_string(id) + " is not down";
            }
            kind = verb_ == "move" ? InputEvent::Kind::Move : InputEvent::Kind::Up;
            // A move keeps the finger down and an up releases it.
            state.down = verb_ == "move";
        }
        add(time_, kind, id, at);
        return {};
    }

    std::string drag() {
        if (args_.size() != 5 && args_.size() != 6) {
            return arity("x1 y1 x2 y2 seconds [finger]");
        }
        std::vector<float> values;
        int id = 0;
        if (std::string error = numbers(0, 5, values); !error.empty()) {
            return error;
        }
        if (std::string error = finger(5, id); !error.empty()) {
            return error;
        }
        // Read again as a double, since rounding to float would shift the event times. The word
        // has already passed numbers(), so there is a value.
        double seconds = *numberFrom<double>(args_[4]);
        if (seconds < 0.0) {
            return "a drag cannot take negative time";
        }
        if (seconds > LongestDrag) {
            return "a drag takes at most 60 s";
        }
        FingerState& state = fingers_[id];
        if (std::string error = checkFree(id, state); !error.empty()) {
            return error;
        }
        // Set after all checks have passed; later lines cannot lie before this one, so a single
        // end time is enough.
        state.busyUntil = time_ + seconds;
        Vector2 from{values[0], values[1]};
        Vector2 to{values[2], values[3]};
        add(time_, InputEvent::Kind::Down, id, from);
        // The small subtraction keeps a rounding error from adding a step: 0.1 s gives 6 steps,
        // not 7, while 0.11 s is rounded up from 6.6 to 7. A drag of zero seconds still gets one
        // step, so it reaches its end point.
        int steps = std::max(1, static_cast<int>(std::ceil(seconds / DragStep - 1e-6)));
        for (int i = 1; i <= steps; ++i) {
            double fraction = static_cast<double>(i) / steps;
            // Time and position use the same fraction. A drag from x 0 to 60 in 0.1 s moves by 10
            // at each step, and the last step falls on the end time, just before the release.
            add(time_ + seconds * fraction, InputEvent::Kind::Move, id,
                Vector2::lerp(from, to, static_cast<float>(fraction)));
        }
        add(time_ + seconds, InputEvent::Kind::Up, id, to);
        return {};
    }

    std::string click() {
        Vector2 at;
        int id = 0;
        if (std::string error = point(at, &id); !error.empty()) {
            return error;
        }
        // A click leaves the finger state untouched, so another click at the same time is allowed.
        if (std::string error = checkFree(id, fingers_[id]); !error.empty()) {
            return error;
        }
        // Both events have the same time; their order here is what puts the press first.
        add(time_, InputEvent::Kind::Down, id, at);
        add(time_, InputEvent::Kind::Up, id, at);
        return {};
    }

    std::string rightClick() {
        Vector2 at;
        if (std::string error = point(at); !error.empty()) {
            return error;
        }
        // The pointer is moved first so that the button events happen at the given place.
        add(time_, InputEvent::Kind::Mouse, 0, at);
        for (InputEvent::Kind kind : {InputEvent::Kind::ButtonDown, InputEvent::Kind::ButtonUp}) {
            add(time_, kind, 0, at);
            script_.events.back().button = 1;
        }
        return {};
    }

    std::string key() {
        if (args_.size() != 1) {
            return arity("a key name");
        }
        std::optional<KeyCode> code = keyCodeFromName(args_[0]);
        if (!code) {
            return "unknown key " + quoted(args_[0]);
        }
        // "key" passes both this test and the next, giving a press and a release at one time;
        // "keydown" and "keyup" each pass only one.
        if (verb_ != "keyup") {
            add(time_, InputEvent::Kind::KeyDown, 0, {});
            script_.events.back().key = *code;
        }
        if (verb_ != "keydown") {
            add(time_, InputEvent::Kind::KeyUp, 0, {});
            script_.events.back().key = *code;
        }
        return {};
    }

    std::string mouse() {
        Vector2 at;
        if (std::string error = point(at); !error.empty()) {
            return error;
        }
        add(time_, InputEvent::Kind::Mouse, 0, at);
        return {};
    }

    std::string wheel() {
        if (args_.size() != 1) {
            return arity("a number of notches");
        }
        std::vector<float> notches;
        if (std::string error = numbers(0, 1, notches); !error.empty()) {
            return error;
        }
        add(time_, InputEvent::Kind::Wheel, 0, {});
        script_.events.back().notches = notches[0];
        return {};
    }

    InputScript& script_;
    std::map<int, FingerState>& fingers_;
    double time_ = 0.0;
    std::string_view verb_;
    std::vector<std::string_view> args_;
};

} // namespace

std::string InputScriptError::describe() const {
    return line > 0 ? "input script line " + std::to_string(line) + ": " + message
                    : "input script: " + message;
}

std::variant<InputScript, InputScriptError> parseInputScript(std::string_view text) {
    InputScript script;
    std::map<int, FingerState> fingers;
    LineReader reader(script, fingers);
    double previous = 0.0;
    int lineNumber = 0;
    std::size_t start = 0;
    // Each round moves `start` past the line break, and a last line without one sets it beyond the
    // text, which ends the loop. Empty text is one blank line and gives an empty script.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end;
        std::vector<std::string_view> words = wordsOf(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (words.empty()) {
            continue;
        }
        std::optional<double> time = numberFrom<double>(words[0]);
        if (!time || *time < 0.0) {
            return InputScriptError{lineNumber,
                                    "expected a time in seconds (0 or more), got " + quoted(words[0])};
        }
        // Equal times are allowed; such events keep the order of their lines.
        if (*time < previous) {
            std::ostringstream message;
            message << "time " << *time << " is before the previous event's " << previous;
            return InputScriptError{lineNumber, message.str()};
        }
        previous = *time;
        if (words.size() < 2) {
            return InputScriptError{lineNumber, "expected an event after the time"};
        }
        std::string error =
            reader.read(*time, words[1], std::vector<std::string_view>(words.begin() + 2, words.end()));
        if (!error.empty()) {
            return InputScriptError{lineNumber, error};
        }
    }
    // A drag adds events that lie after later lines: with a 2 s drag at 1 s and a key at 2 s, the
    // key is appended behind the release at 3 s. The sort must be stable, or a click's release
    // could come before its press.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
    return script;
}

std::variant<InputScript, InputScriptError> loadInputScript(const std::filesystem::path& path) {
    // With an error code the check does not throw; if it fails, opening the file below reports the
    // problem.
    std::error_code ignored;
    // On some platforms a directory can be opened as a stream, and it would then pass for an empty
    // script.
    if (std::filesystem::is_directory(path, ignored)) {
        return InputScriptError{0, "cannot read " + path.string() + ": it is a directory"};
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return InputScriptError{0, "cannot read " + path.string()};
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    return parseInputScript(contents.str());
}

} // namespace engine
