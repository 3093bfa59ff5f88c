#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// Turns presses on its object's widgets into events that scenes bind to handlers (a HUD that
// stops the camera turning while it is touched).
class EventTrigger : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    Event<> pointerDown;
    Event<> pointerUp;

    void onPointerDown(const PointerEventData&) override { pointerDown.raise(); }
    void onPointerUp(const PointerEventData&) override { pointerUp.raise(); }
};

} // namespace engine
