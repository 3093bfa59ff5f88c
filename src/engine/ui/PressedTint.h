#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

#include <optional>

namespace engine {

// Shows that a widget is being pressed: while a pointer holds it down, the graphic on its object
// is darkened by `pressedShade` (its colour's red, green and blue multiplied by it); the release,
// the pointer leaving it or the widget being disabled gives the colour back.
class PressedTint : public Component, public PointerDownHandler, public PointerUpHandler, public PointerExitHandler {
public:
    float pressedShade = 0.7f;

    bool pressed() const { return released_.has_value(); }

    void onPointerDown(const PointerEventData& data) override;
    void onPointerUp(const PointerEventData& data) override;
    void onPointerExit(const PointerEventData& data) override;
    void onDisable() override;

private:
    void giveColourBack();

    // The colour to give back, while pressed.
    std::optional<Color> released_;
};

} // namespace engine
