#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off switch; a click flips it. `graphic` (a check mark, optional) is shown while on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void setIsOn(bool on);
    // Sets the value and shows it, telling no listener (to set the start state before listening).
    void setIsOnWithoutNotify(bool on);

    void awake() override { showState(); }
    void onPointerClick(const PointerEventData& data) override;

private:
    void showState();

    bool isOn_ = true;
};

} // namespace engine
