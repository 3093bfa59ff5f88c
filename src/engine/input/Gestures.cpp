/*
 * Turns the runtime's list of touches into gesture events once per frame. The constructor hooks
 * update() into the input phase, and update() keeps one Finger record per touch it saw begin,
 * passing it to began() once and then to followed() until the finger lifts. Event handlers run
 * inside those calls, before the joysticks get the same touches.
 */
#include "engine/input/Gestures.h"

#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {

GestureSystem::GestureSystem() {
    // The UI's layout update is hooked in first, so touches are tested against this frame's layout.
    UiSystem::current();
    Runtime::current().addFrameHook(FramePhase::Input, [this] { update(); });
}

GestureSystem& GestureSystem::current() {
    return Runtime::current().service<GestureSystem>();
}

void GestureSystem::addJoystick(VirtualJoystick& joystick) {
    // Removing first keeps a joystick added twice from being served twice, and drops entries whose
    // joystick is gone.
    removeJoystick(joystick);
    joysticks_.emplace_back(&joystick);
}

void GestureSystem::removeJoystick(const VirtualJoystick& joystick) {
    std::erase_if(joysticks_, [&](const Ref<VirtualJoystick>& j) { return !j || j.get() == &joystick; });
}

void GestureSystem::update() {
    const std::vector<Touch>& touches = Runtime::current().input().touches();
    // Forgets fingers that are no longer among the touches, so no record outlives its touch.
    std::erase_if(fingers_, [&](const Finger& finger) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& touch) { return touch.fingerId == finger.fingerId; });
    });
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            began(touch.fingerId, touch.position);
            continue;
        }
        auto finger = std::find_if(fingers_.begin(), fingers_.end(),
                                   [&](const Finger& f) { return f.fingerId == touch.fingerId; });
        if (finger == fingers_.end()) {
            continue; // began before the library was running
        }
        bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (!followed(*finger, touch.position, lifted)) {
            fingers_.erase(finger);
        }
    }
    // Walks a copy, so the loop stays valid if following a joystick adds or removes one.
    std::vector<Ref<VirtualJoystick>> joysticks = joysticks_;
    for (const Ref<VirtualJoystick>& joystick : joysticks) {
        if (joystick && joystick->isActiveAndEnabled()) {
            joystick->follow(touches);
        }
    }
}

void GestureSystem::began(int fingerId, Vector2 position) {
    std::erase_if(fingers_, [&](const Finger& f) { return f.fingerId == fingerId; });
    bool overUi = uiCompatibility_ && UiSystem::current().raycast(position) != nullptr;
    fingers_.push_back({fingerId, position, position, false, overUi});
    if (!overUi) {
        touchStart.raise({fingerId, position, Vector2::zero(), position});
    }
}

bool GestureSystem::followed(Finger& finger, Vector2 position, bool lifted) {
    // An ignored finger stays recorded until it lifts, which keeps its whole touch silent even
    // after it leaves the widget.
    if (finger.ignored) {
        return !lifted;
    }
    Gesture gesture{finger.fingerId, position, position - finger.reported, finger.start};
    // Crossing the threshold needs a movement, so the swipe start frame also reports a swipe.
    bool moved = !(gesture.deltaPosition == Vector2::zero());
    if (!finger.swiping && (position - finger.start).magnitude() > SwipeThreshold) {
        finger.swiping = true;
        swipeStart.raise(gesture);
    }
    if (finger.swiping && moved) {
        swipe.raise(gesture);
        drag.raise(gesture);
        // Moves only when a swipe is reported, so earlier small movements are kept: from x 100 to
        // 103 raises nothing, then 106 starts the swipe with a delta of 6.
        finger.reported = position;
    }
    if (!lifted) {
        return true;
    }
    if (finger.swiping) {
        swipeEnd.raise(gesture);
    }
    touchUp.raise(gesture);
    return false;
}

} // namespace engine
