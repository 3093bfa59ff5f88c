#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// What a pointer handler is told. Positions are screen pixels (origin bottom-left, y up). The
// object pointers are valid during the call only.
struct PointerEventData {
    // The finger id of the touch (the mouse's left button is finger 0).
    int pointerId = 0;
    Vector2 position;
    // Movement since this pointer's previous event.
    Vector2 delta;
    Vector2 pressPosition;
    // Whether a drag has been delivered since the press.
    bool dragging = false;
    // The object of the topmost raycast target under the pointer, if any.
    GameObject* pointerEnter = nullptr;
    // The object that took the press, if any.
    GameObject* pointerPress = nullptr;
};

// Pointer handlers: a component implements the ones it wants, and the event system calls them
// for touches on the UI (see EventSystem for who gets what, and when).
//
// Order for one touch, each step only when it applies:
//   frame of the press:    enter, down
//   each frame it moves:   exit / enter (when the widget under it changes), drag
//   frame of the release:  exit / enter and drag (if it moved in that frame), up, click,
//                          end drag (if any drag was delivered), exit
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEventData& data) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEventData& data) = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& data) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& data) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& data) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEventData& data) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEventData& data) = 0;
};

} // namespace engine
