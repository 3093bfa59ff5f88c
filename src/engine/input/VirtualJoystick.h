#pragma once

#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

// An on-screen stick: a finger that touches down inside its area takes it. In the frame of the
// press it raises onMoveStart, then onMove; onMove every following frame while the finger
// stays down, with the finger's offset from the area's centre divided by `radius` (each axis in
// [-1, 1], the vector at most 1 long); onMoveEnd when the finger lifts (or the stick is
// disabled). Served by the gesture library in the frame's input phase.
//
// The area is the object's screen rectangle when it is a UI object, else `area` (screen pixels).
// A radius of 0 means half the area's smaller side.
class VirtualJoystick : public Component {
public:
    Event<> onMoveStart;
    Event<Vector2> onMove;
    Event<> onMoveEnd;

    Rect area;
    float radius = 0.0f;

    bool isHeld() const { return held_; }
    Vector2 axes() const { return axes_; }

    void onEnable() override;
    void onDisable() override;

    // Called by the gesture library once per frame with the frame's touches.
    void follow(const std::vector<Touch>& touches);

private:
    Rect screenArea() const;
    Vector2 offsetOf(Vector2 position) const;
    void release();

    bool held_ = false;
    int fingerId_ = 0;
    Vector2 axes_;
};

} // namespace engine
