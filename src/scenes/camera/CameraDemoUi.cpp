/*
 * Builds the demo's canvas from code and connects its sliders and toggles to a component that
 * tunes the orbit camera. Small helpers place a rectangle, then add text, an image or a control to
 * it, and the row helpers combine these into one line of the panel. The sliders take their
 * starting values from the camera, so the camera must be configured before the overlay is built.
 * The status and banner labels are returned empty for the caller to write.
 */
#include "scenes/camera/CameraDemoUi.h"

#include "camera/PlayerCameraControl.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/SceneKit.h"

#include <string>

namespace scenes::cameraDemo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr const char* KeyHelp = "Drag: orbit the camera    Wheel: zoom    WASD / arrows: move the fighter\n"
                                "B: arrows    N: blood splash    Space: target marker under the fighter\n"
                                "Return: a hit (splash, sound and shake)    C: camera shake\n"
                                "T: slow motion on / off (no shakes while slow)    F: fade the banner\n"
                                "1-6: click, run, move, hit, bump, timefreeze    M: music on / off";

const Color PanelColour{0.1f, 0.1f, 0.12f, 0.75f};
const Color TrackColour{0.3f, 0.3f, 0.35f, 1.0f};
const Color FillColour{0.95f, 0.7f, 0.2f, 1.0f};
const Color LabelColour{0.95f, 0.95f, 0.95f, 1.0f};

// A rectangle pinned at `anchor` of its parent by its own `anchor` point, offset by `position`.
RectTransform* widget(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                      Vector2 size) {
    // The cast is unchecked: it relies on makeWidget giving its object a RectTransform rather than
    // a plain Transform.
    return static_cast<RectTransform*>(makeWidget(name, parent, pinned(anchor, position, size))->transform());
}

engine::Text* label(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                    Vector2 size, const std::string& text, int fontSize) {
    auto* made = widget(name, parent, anchor, position, size)->gameObject()->addComponent<engine::Text>();
    made->setText(text);
    made->setFontSize(fontSize);
    made->setColor(LabelColour);
    // Labels don't take the pointer, so a press on the text reaches whatever lies under it.
    made->setRaycastTarget(false);
    return made;
}

engine::Image* image(RectTransform* rect, Color colour) {
    auto* made = rect->gameObject()->addComponent<engine::Image>();
    made->setColor(colour);
    return made;
}

// The two parts of a row that the tuning component needs; the name label and the track are not
// kept.
struct SliderRow {
    engine::Slider* slider;
    engine::Text* value;
};

// y is the top of the row, measured from the panel's top edge, so rows further down have more
// negative values. The panel coordinates and sizes here are fixed, so a wider track needs the
// value column at x = 320 moved as well.
SliderRow sliderRow(engine::Transform* panel, float y, const std::string& name, float min, float max,
                    float start) {
    label(name + "Name", panel, {0, 1}, {12, y}, {150, 24}, name, 15);
    // The track is 16 high beside a 24-high label, so dropping it by 4 centres it: at y = -40 the
    // label spans -40 to -64 and the track -44 to -60.
    RectTransform* track = widget(name, panel, {0, 1}, {160, y - 4}, {150, 16});
    image(track, TrackColour);
    auto* slider = track->gameObject()->addComponent<engine::Slider>();
    // The fill has the same size as the track and shares its corner, so a full slider covers the
    // track exactly.
    RectTransform* fillRect = widget("Fill", track, {0, 0}, {0, 0}, {150, 16});
    engine::Image* fill = image(fillRect, FillColour);
    fill->setType(engine::Image::Type::Filled);
    // The pointer has to land on the track, which carries the slider, and not on the fill drawn
    // over it.
    fill->setRaycastTarget(false);
    slider->fill = fill;
    // The limits go in before the value, so that the start is set against the slider's final range
    // and not its default one.
    slider->setMinValue(min);
    slider->setMaxValue(max);
    slider->setValue(start);
    // Starts empty and is returned with the slider, so that both can be handed to the tuning
    // component together.
    engine::Text* value = label(name + "Value", panel, {0, 1}, {320, y}, {70, 24}, "", 15);
    return {slider, value};
}

engine::Toggle* toggleRow(engine::Transform* panel, float y, const std::string& name) {
    // A 20-high box in a 24-high row is centred by dropping it 2 units, as with the slider's
    // track.
    engine::Toggle* toggle = makeToggle(name, panel, pinned(TopLeft, {12, y - 2}, {20, 20}), TrackColour, FillColour);
    label(name + "Name", panel, {0, 1}, {40, y}, {200, 24}, name, 15);
    return toggle;
}

// Slider rows are 30 units apart and toggle rows 27. The last toggle's label ends at -219 - 24 =
// -243, which just fits the 250-high panel, so another row needs a taller panel.
void buildTuningPanel(engine::Transform* canvas, PlayerCameraControl& camera) {
    RectTransform* panel = widget("CameraTuning", canvas, {1, 1}, {-12, -12}, {400, 250});
    image(panel, PanelColour);
    auto* tuning = panel->gameObject()->addComponent<CameraControlDebugUI>();
    // Despite its name, this field holds the camera control to be tuned, not the UI canvas.
    tuning->canvas = &camera;
    label("Title", panel, {0, 1}, {12, -8}, {380, 24}, "Orbit camera tuning", 17);
    SliderRow speed = sliderRow(panel, -40, "rotateSpeed", 1, 15, camera.rotateSpeed);
    // The row labelled snapSpeed starts from the camera's lerpT; the other three sliders start
    // from fields with the same name as their label.
    SliderRow snapSpeed = sliderRow(panel, -70, "snapSpeed", 1, 30, camera.lerpT);
    SliderRow scale = sliderRow(panel, -100, "inertanceScale", 0, 3, camera.inertanceScale);
    SliderRow damping = sliderRow(panel, -130, "inertanceDamping", 0, 0.95f, camera.inertanceDamping);
    // Each slider is paired with the value label of its own row; crossing a pair would show one
    // setting's number beside another.
    tuning->rotateSpeed = speed.slider;
    tuning->rotateSpeedText = speed.value;
    tuning->snapSpeed = snapSpeed.slider;
    tuning->snapSpeedText = snapSpeed.value;
    tuning->inertanceScale = scale.slider;
    tuning->inertanceScaleText = scale.value;
    tuning->inertanceDamping = damping.slider;
    tuning->inertanceDampingText = damping.value;
    tuning->snap = toggleRow(panel, -165, "snap");
    tuning->snapEasyIn = toggleRow(panel, -192, "snapEasyIn");
    tuning->inertance = toggleRow(panel, -219, "inertance");
}

} // namespace

DemoLabels buildOverlay(PlayerCameraControl& camera) {
    // Created with a RectTransform from the start, because the panels and labels below are pinned
    // to its corners and centre.
    GameObject* canvasObject = GameObject::createWith<RectTransform>("Canvas");
    canvasObject->addComponent<engine::Canvas>();
    engine::Transform* canvas = canvasObject->transform();
    RectTransform* help = widget("HelpPanel", canvas, {0, 1}, {12, -12}, {700, 118});
    // The help panel covers a good part of the screen, so it lets the pointer through and a camera
    // drag can start on top of it.
    image(help, PanelColour)->setRaycastTarget(false);
    label("Help", help, {0, 1}, {10, -8}, {680, 110}, KeyHelp, 16);
    DemoLabels labels;
    labels.status = label("Status", canvas, {0, 0}, {16, 12}, {700, 26}, "", 16);
    labels.banner = label("Banner", canvas, {0.5f, 0.5f}, {0, 120}, {500, 60}, "", 40);
    labels.banner->setAlignment(engine::TextAnchor::MiddleCenter);
    buildTuningPanel(canvas, camera);
    return labels;
}

} // namespace scenes::cameraDemo
