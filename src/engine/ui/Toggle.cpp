/*
 * Holds an on/off state that a click flips while the widget is interactable, and shows it by
 * enabling or disabling the graphic.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    // The graphic is updated first, so listeners find the new state already shown.
    setIsOnWithoutNotify(on);
    onValueChanged.raise(isOn_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showState();
}

void Toggle::showState() {
    if (graphic) {
        graphic->setEnabled(isOn_);
    }
}

void Toggle::onPointerClick(const PointerEventData&) {
    if (isInteractable()) {
        setIsOn(!isOn_);
    }
}

} // namespace engine
