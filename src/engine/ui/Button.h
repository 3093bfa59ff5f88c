#pragma once

#include "engine/reactive/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises onClick when a press on it is released over it, while it is interactable. The object
// needs a raycast-target graphic (or a child with one) to be pressed.
class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    void onPointerClick(const PointerEventData& data) override;
};

} // namespace engine
