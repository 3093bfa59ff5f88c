/*
 * Maps a pointer's horizontal position to a value in the range, stores it clamped, updates the
 * fill image and tells listeners. Changes from pointers and from the range setters all pass
 * through setValue.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/scene/FinalCast.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

float Slider::clamped(float value) const {
    // The bounds are sorted because std::clamp needs low before high, while minValue may exceed
    // maxValue.
    return std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
}

void Slider::setMinValue(float value) {
    minValue_ = value;
    // Clamps the current value to the new range, which may raise onValueChanged, and refreshes the
    // fill even when the value stays.
    setValue(value_);
}

void Slider::setMaxValue(float value) {
    maxValue_ = value;
    setValue(value_);
}

void Slider::setValue(float value) {
    float previous = value_;
    setValueWithoutNotify(value);
    if (value_ != previous) {
        onValueChanged.raise(value_);
    }
}

void Slider::setValueWithoutNotify(float value) {
    value_ = clamped(value);
    showValue();
}

float Slider::normalizedValue() const {
    return maxValue_ == minValue_ ? 0.0f : Mathf::inverseLerp(minValue_, maxValue_, value_);
}

void Slider::showValue() {
    if (fill) {
        fill->setFillAmount(normalizedValue());
    }
}

void Slider::setFromPointer(const PointerEventData& data) {
    auto* rect = finalCast<RectTransform>(transform());
    if (!rect || !isInteractable()) {
        return;
    }
    Rect onScreen = rect->screenRect();
    if (onScreen.width <= 0.0f) {
        return;
    }
    // On a slider spanning x 100 to 300, a pointer at 150 gives 0.25, or 2.5 in a range of 0 to
    // 10. Positions past either end give that end's value.
    float fraction = Mathf::clamp01((data.position.x - onScreen.x) / onScreen.width);
    setValue(Mathf::lerpUnclamped(minValue_, maxValue_, fraction));
}

} // namespace engine
