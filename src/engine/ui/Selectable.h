#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Base of the widgets a player operates: buttons, toggles, sliders.
class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable itself, enabled, and inside no non-interactable canvas group.
    bool isInteractable() const;

private:
    bool interactable_ = true;
};

} // namespace engine
