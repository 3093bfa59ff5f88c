/*
 * Forwards a delivered pointer click to onClick unless isInteractable() is false.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::onPointerClick(const PointerEventData&) {
    if (isInteractable()) {
        onClick.raise();
    }
}

} // namespace engine
