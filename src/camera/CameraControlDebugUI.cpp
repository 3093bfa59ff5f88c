/*
 * Copies the state of a panel's sliders and toggles into the orbit camera on every update, then
 * shows the slider values as text. The flow is one way, so a camera setting changed elsewhere is
 * overwritten at the next update while its widget is set.
 */
#include "camera/PlayerCameraControl.h"
#include "engine/compat/Charconv.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>

namespace {

// The shortest decimal text that reads back as the same value: 5, 0.5, 12.25.
std::string plainNumber(float value) {
    char buffer[32];
    auto [end, error] = engine::compat::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the length comes from end; a failed conversion gives
    // an empty text.
    return error == std::errc{} ? std::string(buffer, end) : std::string{};
}

void showValue(const engine::Ref<engine::Text>& label, const engine::Ref<engine::Slider>& slider) {
    if (!label || !slider) {
        return;
    }
    // Set only on a change: every text set is traced.
    std::string shown = plainNumber(slider->value());
    if (label->text() != shown) {
        label->setText(std::move(shown));
    }
}

} // namespace

void CameraControlDebugUI::update() {
    // Without a camera the labels stay as they are too.
    if (!canvas) {
        return;
    }
    if (rotateSpeed) {
        canvas->rotateSpeed = rotateSpeed->value();
    }
    if (snap) {
        canvas->snap = snap->isOn();
    }
    if (snapEasyIn) {
        canvas->snapEasyIn = snapEasyIn->isOn();
    }
    // The snap slider drives lerpT, the rate at which SnapAngle closes in on its goal.
    if (snapSpeed) {
        canvas->lerpT = snapSpeed->value();
    }
    if (inertance) {
        canvas->inertance = inertance->isOn();
    }
    if (inertanceScale) {
        canvas->inertanceScale = inertanceScale->value();
    }
    if (inertanceDamping) {
        canvas->inertanceDamping = inertanceDamping->value();
    }
    // Labels read the sliders, not the camera, so they follow even a slider whose value was just
    // copied.
    showValue(rotateSpeedText, rotateSpeed);
    showValue(snapSpeedText, snapSpeed);
    showValue(inertanceScaleText, inertanceScale);
    showValue(inertanceDampingText, inertanceDamping);
}
