#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between minValue and maxValue, set by pressing or dragging across the slider's
// rectangle from left (min) to right (max). `fill` (a filled image, optional) shows the value.
class Slider : public Selectable, public PointerDownHandler, public DragHandler {
public:
    Event<float> onValueChanged;
    Ref<Image> fill;

    float minValue() const { return minValue_; }
    void setMinValue(float value);
    float maxValue() const { return maxValue_; }
    void setMaxValue(float value);
    float value() const { return value_; }
    // Clamped to [minValue, maxValue]; raises onValueChanged when the value changes.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // The value as a fraction of the range, 0 to 1.
    float normalizedValue() const;

    void awake() override { showValue(); }
    void onPointerDown(const PointerEventData& data) override { setFromPointer(data); }
    void onDrag(const PointerEventData& data) override { setFromPointer(data); }

private:
    float clamped(float value) const;
    void showValue();
    void setFromPointer(const PointerEventData& data);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
};

} // namespace engine
