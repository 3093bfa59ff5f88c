/*
 * Darkens the object's graphic on press and restores the saved colour on release, exit or disable.
 * The saved colour doubles as the pressed flag.
 */
#include "engine/ui/PressedTint.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void PressedTint::onPointerDown(const PointerEventData&) {
    auto* graphic = gameObject()->getComponent<Graphic>();
    // A second press before the release must not save the already darkened colour as the one to
    // restore.
    if (!graphic || pressed()) {
        return;
    }
    Color colour = graphic->color();
    released_ = colour;
    graphic->setColor({colour.r * pressedShade, colour.g * pressedShade, colour.b * pressedShade, colour.a});
}

void PressedTint::onPointerUp(const PointerEventData&) { giveColourBack(); }

void PressedTint::onPointerExit(const PointerEventData&) { giveColourBack(); }

void PressedTint::onDisable() { giveColourBack(); }

void PressedTint::giveColourBack() {
    if (!released_) {
        return;
    }
    if (auto* graphic = gameObject()->getComponent<Graphic>()) {
        graphic->setColor(*released_);
    }
    // Cleared even when the graphic is gone, so the next press starts afresh.
    released_.reset();
}

} // namespace engine
