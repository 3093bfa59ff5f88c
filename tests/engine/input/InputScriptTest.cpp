/*
 * Checks that a text script becomes a list of timed input events or an error that names the line,
 * and that playing the list has the same effects as real input. The InputScriptFormat tests only
 * parse or load and need no runtime. The ScriptedInput tests start a script, then step frames of
 * 1/60 s. An event is seen in the frame in which its time falls due, so the step counts must be
 * read together with the times in the script.
 */
#include "engine/input/InputScript.h"

#include "engine/input/Gestures.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/ui/UiTestSupport.h"

#include <filesystem>
#include <fstream>

using namespace engine;
using Events = std::vector<std::string>;

namespace {

// Parses a script that is expected to be valid. An error is recorded as a test failure with its
// description, and an empty script is returned so that std::get does not throw. The calling test
// keeps running.
InputScript parsed(std::string_view text) {
    auto result = parseInputScript(text);
    if (auto* error = std::get_if<InputScriptError>(&result)) {
        ADD_FAILURE() << error->describe();
        return {};
    }
    return std::get<InputScript>(result);
}

class ScriptedInput : public testing_support::UiFixture {};

// Keeps the position of each touchUp, in the order they arrive.
class Lifts : public Component {
public:
    void lifted(const Gesture& g) { at.push_back(g.position); }
    std::vector<Vector2> at;
};

} // namespace

TEST(InputScriptFormat, ErrorsNameTheLineAndWhatIsWrong) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"0.5 jump 1 2", 1, "unknown event \"jump\""},
        {"# start\n\n0.5 down 10", 3, "down takes x y [finger], got 1 argument"},
        {"0.5 down ten 20", 1, "bad number \"ten\""},
        {"abc down 1 2", 1, "expected a time"},
        {"-1 key Q", 1, "expected a time"},
        {"1.0 key Q\n0.5 key Q", 2, "time 0.5 is before the previous event's 1"},
        {"0.1 key Spce", 1, "unknown key \"Spce\""},
        {"0.1 move 5 5", 1, "finger 0 is not down"},
        {"0.1 down 5 5\n0.2 down 6 6", 2, "finger 0 is already down"},
        {"0.1 down 5 5 -2", 1, "bad finger id \"-2\""},
        {"0.1 drag 0 0 10 10 0.5\n0.3 up 1 1", 2, "finger 0 is not down"},
        {"0.1 drag 0 0 10 10 0.5\n0.3 down 1 1", 2, "finger 0 is in a drag until 0.6 s"},
        {"0.1 drag 0 0 10 10 -1", 1, "negative"},
        {"0.1", 1, "expected an event after the time"},
        {"0.1 wheel", 1, "wheel takes a number of notches, got 0 arguments"},
        {"nan key Q", 1, "expected a time"},
        {"inf key Q", 1, "expected a time"},
        {"0.1 down inf 5", 1, "bad number \"inf\""},
        {"0.1 wheel nan", 1, "bad number \"nan\""},
        {"0.1 drag 0 0 10 10 nan", 1, "bad number \"nan\""},
        {"0.1 drag 0 0 10 10 60.01", 1, "a drag takes at most 60 s"},
        {"\x1b[2J\x01\xff key Q", 1, R"(got "\x1b[2J\x01\xff")"},
        {"0.1 \x07\x08", 1, R"(unknown event "\x07\x08")"},
        {"0.1 down 5 5\n0.2 click 6 6", 2, "finger 0 is already down"},
        {"0.1 rightclick 5", 1, "rightclick takes x y, got 1 argument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto result = parseInputScript(c.text);
        ASSERT_TRUE(std::holds_alternative<InputScriptError>(result));
        const auto& error = std::get<InputScriptError>(result);
        EXPECT_EQ(error.line, c.line);
        // The expected text is a fragment, so the rest of the message may change freely.
        EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        EXPECT_EQ(error.describe().rfind("input script line " + std::to_string(c.line) + ": ", 0), 0u);
    }
}

TEST(InputScriptFormat, ADragExpandsIntoTimedMovesAndOtherLinesMergeInTimeOrder) {
    InputScript script = parsed("# a drag with a key pressed half way\n"
                                "0.50 drag 100 100 200 100 0.1 # six moves\n"
                                "0.56 key Q\n"
                                "\n"
                                "1.00 down 5 5 2\n"
                                "1.00 wheel -1\n");
    // The 0.1 s drag gives a down, six moves at 60 a second and an up, which is 8. The key line
    // gives a down and an up, and the last two lines one event each: 8 + 2 + 2 = 12.
    ASSERT_EQ(script.events.size(), 12u);
    EXPECT_EQ(script.events[0].kind, InputEvent::Kind::Down);
    EXPECT_DOUBLE_EQ(script.events[0].time, 0.5);
    EXPECT_EQ(script.events[1].kind, InputEvent::Kind::Move);
    // The first move is already one sixth of the way along, at about 116.67; the down event covers
    // the starting point.
    EXPECT_NEAR(script.events[1].position.x, 100 + 100 / 6.0f, 1e-3f);
    EXPECT_EQ(script.events[4].kind,
              InputEvent::Kind::KeyDown); // at 0.56, between the moves at 0.55 and 0.567
    EXPECT_EQ(script.events[5].kind, InputEvent::Kind::KeyUp);
    EXPECT_EQ(script.events[5].key, KeyCode::Q);
    // Index 8 is the sixth move. It lands exactly on the end point, and the up follows at the same
    // time, 0.6.
    EXPECT_TRUE(script.events[8].position == Vector2(200, 100));
    EXPECT_EQ(script.events[9].kind, InputEvent::Kind::Up);
    EXPECT_DOUBLE_EQ(script.events[9].time, 0.6);
    // Both last lines are due at 1.00, and events with equal times keep the order of their lines.
    EXPECT_EQ(script.events[10].finger, 2);
    EXPECT_FLOAT_EQ(script.events[11].notches, -1);
}

TEST(InputScriptFormat, ADragOfSixtySecondsIsTheLongest) {
    InputScript script = parsed("0 drag 0 0 10 10 60");
    // The last event is the up that closes the drag. A length of exactly 60 passes, while 60.01 is
    // refused in the error cases.
    EXPECT_DOUBLE_EQ(script.events.back().time, 60.0);
}

TEST(InputScriptFormat, ADirectoryIsNoScript) {
    auto result = loadInputScript(std::filesystem::temp_directory_path());
    ASSERT_TRUE(std::holds_alternative<InputScriptError>(result));
    EXPECT_NE(std::get<InputScriptError>(result).message.find("is a directory"), std::string::npos);
}

TEST(InputScriptFormat, AnUnreadableFileIsAnErrorWithoutALine) {
    auto result = loadInputScript("/nonexistent/brawl/script.txt");
    ASSERT_TRUE(std::holds_alternative<InputScriptError>(result));
    EXPECT_EQ(std::get<InputScriptError>(result).line, 0);
    EXPECT_EQ(std::get<InputScriptError>(result).describe(),
              "input script: cannot read /nonexistent/brawl/script.txt");
}

TEST_F(ScriptedInput, AScriptDrivesAPressDragReleaseThroughTheRealInputPath) {
    RectTransform* card = imageWidget("Card", {600, 300, 100, 150});
    auto* log = card->gameObject()->addComponent<testing_support::PointerLog>();
    // Makes the card follow the pointer, which the position check after the move relies on.
    log->follow = true;
    auto* lifts = GameObject::create("Lifts")->addComponent<Lifts>();
    // The press begins on the card, a widget, so with compatibility on it would make no touchUp
    // gesture.
    Gestures::setUiCompatibility(false);
    Gestures::touchUp().add(lifts, &Lifts::lifted);

    auto path = std::filesystem::temp_directory_path() / "brawl-input-script-test.txt";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before it is loaded.
    std::ofstream(path)
        << "0.10 down 640 360\n0.20 drag 0 0 0 0 0 1 # another finger\n0.50 move 700 380\n0.60 up 700 380\n";
    auto loaded = loadInputScript(path);
    // Removed before the assertion, so a failed load leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(std::holds_alternative<InputScript>(loaded));
    startInputScript(runtime(), std::get<InputScript>(loaded));

    step(5);
    EXPECT_TRUE(log->events.empty()) << "nothing before 0.1 s";
    step(1); // 6 / 60 s = 0.1 s
    EXPECT_EQ(log->events, (Events{"enter", "down"}));
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::mousePosition() == Vector2(640, 360));
    // 6 + 24 = 30 frames. The second finger's drag of no length, at 0.2 s, begins and ends in
    // between without disturbing the card's events or the left button.
    step(24); // 0.5 s
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_TRUE(card->position() == Vector3(700, 380, 0));
    step(6);
    EXPECT_EQ(log->events, (Events{"enter", "down", "drag", "up", "endDrag", "exit"}));
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    // The first lift is the second finger's, the other the release at (700, 380).
    ASSERT_EQ(lifts->at.size(), 2u);
    EXPECT_TRUE(lifts->at[1] == Vector2(700, 380));
}

TEST_F(ScriptedInput, AClickTakesTwoFramesAndARightClickUsesTheRightButton) {
    RectTransform* card = imageWidget("Card", {600, 300, 100, 150});
    auto* log = card->gameObject()->addComponent<testing_support::PointerLog>();
    startInputScript(runtime(), parsed("0.05 click 640 360\n0.10 rightclick 100 200\n"));
    // 0.05 s is 3 frames, so the click's press shows now and its release in the next frame.
    step(3);
    EXPECT_EQ(log->events, (Events{"enter", "down"}));
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    step();
    EXPECT_EQ(log->events, (Events{"enter", "down", "up", "click", "exit"}));
    // 3 + 1 + 2 = 6 frames, the 0.10 s of the right click.
    step(2);
    EXPECT_TRUE(Input::getMouseButtonDown(1));
    // The right click must not also hold the left button, which a finger's touch would do.
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_TRUE(Input::mousePosition() == Vector2(100, 200));
    step();
    EXPECT_TRUE(Input::getMouseButtonUp(1));
}

TEST_F(ScriptedInput, AKeyPressIsDownInTheFrameItIsDueAndUpInTheNext) {
    startInputScript(runtime(), parsed("0.05 key Q\n0.10 keydown Space\n0.20 keyup Space\n"));
    step(2);
    EXPECT_FALSE(Input::getKey(KeyCode::Q));
    step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Q));
    step();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Q));
    // Frame 6 is 0.10 s. Five more frames reach 0.183 s, with Space still held, and the twelfth is
    // the 0.20 s of its release.
    step(2);
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Space));
    step(5);
    EXPECT_TRUE(Input::getKey(KeyCode::Space));
    step(1);
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Space));
}
