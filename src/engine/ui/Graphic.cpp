/*
 * Registers the graphic with the current UiSystem while it is enabled, and looks up its transform
 * as a RectTransform.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/FinalCast.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return finalCast<RectTransform>(transform());
}

void Graphic::onEnable() {
    UiSystem::current().addGraphic(*this);
}

void Graphic::onDisable() {
    UiSystem::current().removeGraphic(*this);
}

} // namespace engine
