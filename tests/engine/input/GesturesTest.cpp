/*
 * Feeds touches through the UI fixture and compares the gesture events and joystick callbacks that
 * come out, in order. The press, moveTo and release helpers each run a frame, while a direct call
 * to the input system only queues, so several moves can fall into one frame. GestureLog and Stick
 * record what they hear, and the tests then check names, positions and deltas by index.
 */
#include "engine/input/Gestures.h"

#include "engine/input/VirtualJoystick.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/UiTestSupport.h"

#include <string>
#include <vector>

using namespace engine;
using Events = std::vector<std::string>;

namespace {

// Subscribes to every gesture and writes down what it hears.
class GestureLog : public Component {
public:
    // Runs when the component is added and again for a clone, so each log subscribes itself. One
    // test also calls it by hand to register twice.
    void awake() override {
        Gestures::touchStart().add(this, &GestureLog::touchStart);
        Gestures::touchUp().add(this, &GestureLog::touchUp);
        Gestures::swipeStart().add(this, &GestureLog::swipeStart);
        Gestures::swipe().add(this, &GestureLog::swipe);
        Gestures::swipeEnd().add(this, &GestureLog::swipeEnd);
        Gestures::drag().add(this, &GestureLog::drag);
    }
    void touchStart(const Gesture& g) { note("touchStart", g); }
    void touchUp(const Gesture& g) { note("touchUp", g); }
    void swipeStart(const Gesture& g) { note("swipeStart", g); }
    void swipe(const Gesture& g) {
        note("swipe", g);
        // Sums the per-event deltas, so a test can compare them with the whole path.
        swiped += g.deltaPosition;
    }
    void swipeEnd(const Gesture& g) { note("swipeEnd", g); }
    void drag(const Gesture& g) { note("drag", g); }

    Events events;
    std::vector<Gesture> gestures;
    Vector2 swiped;

private:
    // Both lists grow together, so events[i] names the gesture stored in gestures[i].
    void note(const char* name, const Gesture& g) {
        events.emplace_back(name);
        gestures.push_back(g);
    }
};

// Records joystick callbacks. Moves are kept apart from start and end, so the order between the
// two lists is not captured.
class Stick : public Component {
public:
    void moveStart() { events.emplace_back("start"); }
    void move(Vector2 axes) { moves.push_back(axes); }
    void moveEnd() { events.emplace_back("end"); }
    Events events;
    std::vector<Vector2> moves;
};

class TouchGestures : public testing_support::UiFixture {
protected:
    TouchGestures() { log = GameObject::create("Log")->addComponent<GestureLog>(); }
    GestureLog* log = nullptr;
};

} // namespace

TEST_F(TouchGestures, ATapStartsAndLiftsWithoutASwipe) {
    press({400, 300});
    moveTo({403, 302}); // within the swipe threshold
    release({403, 302});
    EXPECT_EQ(log->events, (Events{"touchStart", "touchUp"}));
    // Index 1 is the touchUp. Its delta covers the whole touch: (403, 302) - (400, 300) = (3, 2).
    EXPECT_TRUE(log->gestures[1].deltaPosition == Vector2(3, 2));
    EXPECT_TRUE(log->gestures[1].startPosition == Vector2(400, 300));
}

TEST_F(TouchGestures, ASwipeReportsEveryMoveAndItsDeltasAddUpToTheWholeMovement) {
    press({100, 100});
    // 4 pixels stay below the threshold, so this move makes no event.
    moveTo({104, 100});
    moveTo({120, 100});
    // A frame without movement reports neither swipe nor drag.
    step();
    moveTo({150, 110});
    // Queued without a frame of its own, so it merges with the release into a single swipe of (20,
    // 0).
    runtime().input().touchMoved(0, {160, 110});
    release({170, 110});

    EXPECT_EQ(log->events, (Events{"touchStart", "swipeStart", "swipe", "drag", "swipe", "drag", "swipe",
                                   "drag", "swipeEnd", "touchUp"}));
    EXPECT_TRUE(log->gestures[1].deltaPosition == Vector2(20, 0)); // everything since the touch start
    // Index 4 is the second swipe, whose delta counts from the previous position: (150, 110) -
    // (120, 100).
    EXPECT_TRUE(log->gestures[4].deltaPosition == Vector2(30, 10));
    EXPECT_TRUE(log->gestures[8].position == Vector2(170, 110));
    // 20 + 30 + 20 = 70 across and 0 + 10 + 0 = 10 up, the same as end minus start.
    EXPECT_TRUE(log->swiped == Vector2(70, 10));
}

TEST_F(TouchGestures, EachFingerIsItsOwnGesture) {
    press({100, 100}, 0);
    press({600, 600}, 1);
    moveTo({700, 600}, 1);
    // Finger 0 never moved, so it lifts without a swipeEnd, although finger 1 is in the middle of
    // a swipe.
    release({100, 100}, 0);
    EXPECT_EQ(log->events, (Events{"touchStart", "touchStart", "swipeStart", "swipe", "drag", "touchUp"}));
    EXPECT_EQ(log->gestures[2].fingerId, 1);
    EXPECT_EQ(log->gestures[5].fingerId, 0);
}

TEST_F(TouchGestures, HandlersAreAddedOnceRemovedByPairAndSkippedOnceTheirOwnerIsGone) {
    log->awake(); // registering again replaces the first registration
    auto* second = instantiate(*log->gameObject())->getComponent<GestureLog>();
    second->events.clear();
    // Removal needs both the object and the method: the first log keeps its touchUp, and the clone
    // keeps its touchStart.
    Gestures::touchUp().remove(second, &GestureLog::touchUp);
    press({100, 100});
    release({100, 100});
    EXPECT_EQ(log->events, (Events{"touchStart", "touchUp"}));
    EXPECT_EQ(second->events, (Events{"touchStart"}));

    destroy(second->gameObject());
    step();
    press({100, 100});
    release({100, 100});
    // Two events from each of the two taps. The second tap runs after the clone is destroyed, so
    // its remaining subscriptions must be passed over.
    EXPECT_EQ(log->events.size(), 4u);
}

TEST_F(TouchGestures, WithUiCompatibilityTouchesThatBeginOnAWidgetMakeNoGesture) {
    imageWidget("Button", {0, 0, 200, 200});
    EXPECT_TRUE(Gestures::uiCompatibility());
    press({100, 100});
    moveTo({400, 400}); // leaving the widget does not bring the touch back
    release({400, 400});
    press({500, 500});
    release({500, 500});
    // Both events come from the second press, at (500, 500), which lies outside the widget.
    EXPECT_EQ(log->events, (Events{"touchStart", "touchUp"}));

    Gestures::setUiCompatibility(false);
    // The same spot that was ignored above now counts, adding two events to the earlier two.
    press({100, 100});
    release({100, 100});
    EXPECT_EQ(log->events.size(), 4u);
}

TEST_F(TouchGestures, AJoystickReportsItsNormalisedOffsetWhileHeld) {
    auto* joystick = GameObject::create("Joystick")->addComponent<VirtualJoystick>();
    joystick->area = {0, 0, 200, 200};
    auto* stick = GameObject::create("Stick")->addComponent<Stick>();
    joystick->onMoveStart.add(stick, &Stick::moveStart);
    joystick->onMove.add(stick, &Stick::move);
    joystick->onMoveEnd.add(stick, &Stick::moveEnd);

    press({500, 500}); // outside the area
    release({500, 500});
    press({150, 100});
    // The finger rests here, yet onMove fires again: a held joystick reports every frame.
    step();
    moveTo({400, 100});
    moveTo({100, 50});
    release({100, 50});

    EXPECT_EQ(stick->events, (Events{"start", "end"}));
    // The centre is (100, 100) and full deflection 100 pixels. Pressing at x = 150 gives 0.5,
    // repeated by the idle frame; x = 400 would give 3 but is limited to 1; y = 50 gives -0.5. The
    // release adds no move.
    std::vector<Vector2> expected{{0.5f, 0}, {0.5f, 0}, {1, 0}, {0, -0.5f}};
    ASSERT_EQ(stick->moves.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(stick->moves[i] == expected[i]) << i;
    }
    EXPECT_FALSE(joystick->isHeld());
    EXPECT_TRUE(joystick->axes() == Vector2::zero());
}

TEST_F(TouchGestures, AJoystickOnAWidgetUsesItsScreenRectangleAndADisabledOneLetsGo) {
    RectTransform* pad = imageWidget("Pad", {1000, 0, 280, 280});
    auto* joystick = pad->gameObject()->addComponent<VirtualJoystick>();
    joystick->radius = 70;
    auto* stick = GameObject::create("Stick")->addComponent<Stick>();
    joystick->onMove.add(stick, &Stick::move);
    joystick->onMoveEnd.add(stick, &Stick::moveEnd);

    press({1140, 175});
    ASSERT_EQ(stick->moves.size(), 1u);
    // The pad's centre is (1140, 140), so the offset is 35 pixels, and 35 / 70 = 0.5. Half the
    // pad's width as the radius would give 0.25.
    EXPECT_TRUE(stick->moves[0] == Vector2(0, 0.5f));
    // Disabling reports the end at once, without waiting for a frame.
    joystick->setEnabled(false);
    EXPECT_EQ(stick->events, (Events{"end"}));
    // The finger is still down, but a disabled joystick sends no further moves.
    step();
    EXPECT_EQ(stick->moves.size(), 1u);
}
