#pragma once

#include "engine/math/Vector2.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Object.h"

#include <vector>

namespace engine {

class VirtualJoystick;

// One finger's gesture as the touch-gesture library reports it. Positions are screen pixels
// (origin bottom-left, y up).
struct Gesture {
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame that reported an event for this finger. All events of
    // one frame carry the same value, so the swipe (or drag) deltas of a touch add up to its
    // whole movement after the touch start.
    Vector2 deltaPosition;
    Vector2 startPosition;
};

// The touch-gesture library, fed from the runtime's touches (the mouse's left button is finger
// 0) in the frame's input phase. For each finger, in this order within a frame:
// - touch start: the frame the finger touches;
// - swipe start: the first frame it is more than SwipeThreshold pixels from where it began;
// - swipe, then drag: that frame and every later frame in which it moves;
// - swipe end (after a swipe start), then touch up: the frame it lifts (or the touch is
//   canceled); a movement in that frame is reported by swipe and drag first.
// With UI compatibility on (the default), a touch that begins over a raycast-target widget
// produces no gesture at all. Handlers are (owner, member function) pairs registered exactly
// once, as with engine::Event; handlers of destroyed owners are skipped. Virtual joysticks are
// served after the gestures, in the same phase.
class GestureSystem {
public:
    static constexpr float SwipeThreshold = 5.0f;

    GestureSystem();

    static GestureSystem& current();

    Event<const Gesture&> touchStart;
    Event<const Gesture&> touchUp;
    Event<const Gesture&> swipeStart;
    Event<const Gesture&> swipe;
    Event<const Gesture&> swipeEnd;
    Event<const Gesture&> drag;

    bool uiCompatibility() const { return uiCompatibility_; }
    void setUiCompatibility(bool on) { uiCompatibility_ = on; }

    void addJoystick(VirtualJoystick& joystick);
    void removeJoystick(const VirtualJoystick& joystick);

private:
    struct Finger {
        int fingerId = 0;
        Vector2 start;
        Vector2 reported;
        bool swiping = false;
        bool ignored = false;
    };

    void update();
    void began(int fingerId, Vector2 position);
    // Returns false once the finger's touch is over.
    bool followed(Finger& finger, Vector2 position, bool lifted);

    std::vector<Finger> fingers_;
    std::vector<Ref<VirtualJoystick>> joysticks_;
    bool uiCompatibility_ = true;
};

// The game's view of the gesture library: Gestures::touchStart().add(this, &Game::touchStart).
class Gestures {
public:
    static Event<const Gesture&>& touchStart() { return GestureSystem::current().touchStart; }
    static Event<const Gesture&>& touchUp() { return GestureSystem::current().touchUp; }
    static Event<const Gesture&>& swipeStart() { return GestureSystem::current().swipeStart; }
    static Event<const Gesture&>& swipe() { return GestureSystem::current().swipe; }
    static Event<const Gesture&>& swipeEnd() { return GestureSystem::current().swipeEnd; }
    static Event<const Gesture&>& drag() { return GestureSystem::current().drag; }
    static bool uiCompatibility() { return GestureSystem::current().uiCompatibility(); }
    static void setUiCompatibility(bool on) { GestureSystem::current().setUiCompatibility(on); }
};

} // namespace engine
