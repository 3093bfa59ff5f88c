/*
 * Turns one finger's touches into stick axes and events. The stick is registered with the gesture
 * system while enabled; follow() either looks for a press to take or tracks the finger it holds,
 * depending on held_, and release() ends the hold.
 */
#include "engine/input/VirtualJoystick.h"

#include "engine/input/Gestures.h"
#include "engine/scene/FinalCast.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void VirtualJoystick::onEnable() {
    GestureSystem::current().addJoystick(*this);
}

void VirtualJoystick::onDisable() {
    GestureSystem::current().removeJoystick(*this);
    // Listeners that saw onMoveStart still get their onMoveEnd when the stick is disabled in
    // mid-hold.
    if (held_) {
        release();
    }
}

Rect VirtualJoystick::screenArea() const {
    auto* rect = finalCast<const RectTransform>(transform());
    return rect ? rect->screenRect() : area;
}

Vector2 VirtualJoystick::offsetOf(Vector2 position) const {
    Rect onScreen = screenArea();
    float reach = radius > 0.0f ? radius : std::min(onScreen.width, onScreen.height) * 0.5f;
    // An area without size has no reach to divide by, so the stick stays centred.
    if (reach <= 0.0f) {
        return Vector2::zero();
    }
    Vector2 offset = (position - onScreen.center()) / reach;
    // With a radius of 50, a finger 25 pixels right of centre gives (0.5, 0); one 100 pixels right
    // gives (2, 0), cut to (1, 0).
    return offset.magnitude() > 1.0f ? offset.normalized() : offset;
}

void VirtualJoystick::release() {
    // State is reset before the event, so handlers already see a free, centred stick.
    held_ = false;
    axes_ = Vector2::zero();
    onMoveEnd.raise();
}

void VirtualJoystick::follow(const std::vector<Touch>& touches) {
    if (!held_) {
        Rect onScreen = screenArea();
        auto press = std::find_if(touches.begin(), touches.end(), [&](const Touch& touch) {
            return touch.phase == TouchPhase::Began && onScreen.contains(touch.position);
        });
        if (press == touches.end()) {
            return;
        }
        held_ = true;
        fingerId_ = press->fingerId;
        axes_ = offsetOf(press->position);
        onMoveStart.raise();
        // An onMoveStart handler may have disabled the stick, which releases it; onMove must not
        // follow onMoveEnd.
        if (held_) {
            onMove.raise(axes_);
        }
        return;
    }
    auto finger = std::find_if(touches.begin(), touches.end(),
                               [&](const Touch& touch) { return touch.fingerId == fingerId_; });
    // A finger missing from the frame's touches counts as lifted.
    if (finger == touches.end() || finger->phase == TouchPhase::Ended ||
        finger->phase == TouchPhase::Canceled) {
        release();
        return;
    }
    axes_ = offsetOf(finger->position);
    onMove.raise(axes_);
}

} // namespace engine
