#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEvents.h"

#include <vector>

namespace engine {

class UiSystem;

// Turns the runtime's touches into pointer events for UI widgets (the mouse's left button is
// finger 0), in the frame's input phase, right after the UI layout is brought up to date. Each
// finger is a pointer of its own.
//
// The hit is the topmost raycast-target graphic under the pointer (see UiSystem::raycast). From
// the hit's object upwards:
// - enter / exit go to every object of the hover chain (the hit's object and its ancestors):
//   when the chain changes, those that left it get exit (innermost first), then those that
//   joined get enter (outermost first); the end of the touch empties it.
// - down goes to the nearest object with a down handler, which becomes the pressed object (or,
//   without one, the nearest with a click handler).
// - drag goes, once per frame in which the touch moved while pressed, to the nearest object
//   above the hit at the press with a drag or end-drag handler, wherever the pointer is now.
// - up goes to the pressed object, wherever the pointer is.
// - click goes to the nearest object with a click handler above the hit at the release, when
//   it is the one found at the press and no drag was delivered (a canceled touch never clicks).
// - end drag follows the up when a drag was delivered.
// The order within a frame is in PointerEvents.h. Every enabled component of the receiving
// object that implements the handler is called, in component order; objects destroyed in the
// meantime receive nothing more.
class EventSystem {
public:
    EventSystem();

    static EventSystem& current();

    // Whether the touch of this finger is over a raycast-target widget (false without the touch).
    bool isPointerOverGameObject(int fingerId) const;
    // Whether the mouse pointer is over one.
    bool isPointerOverGameObject() const;

private:
    struct Pointer {
        int fingerId = 0;
        Vector2 position;
        Vector2 pressPosition;
        Ref<GameObject> press;
        Ref<GameObject> click;
        Ref<GameObject> drag;
        std::vector<Ref<GameObject>> hover;
        bool dragging = false;
    };

    void update();
    GameObject* hitObject(Vector2 position) const;
    PointerEventData eventData(const Pointer& pointer, Vector2 position) const;
    void press(Pointer& pointer, Vector2 position);
    void move(Pointer& pointer, Vector2 position);
    void release(Pointer& pointer, Vector2 position, bool canceled);
    void hover(Pointer& pointer, GameObject* hit, Vector2 position);

    UiSystem& ui_;
    std::vector<Pointer> pointers_;
};

} // namespace engine
