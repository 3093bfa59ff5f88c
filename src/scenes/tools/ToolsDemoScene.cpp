/*
 * Assembles the demo in one pass: the world objects first, then the overlay, then one object whose
 * components are wired to both. The keys component is where most of the wiring meets, since it
 * receives the cursor, the readout, the example loader, the status line and the pinwheels' rotors.
 * The overlay's buttons and toggle call back into components on that same object. The tour is
 * separate from the building: it only returns a timed script of input.
 */
#include "scenes/tools/ToolsDemoScene.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/tools/ToolsDemoKeys.h"
#include "scenes/tools/ToolsDemoParts.h"
#include "scenes/tools/ToolsDemoUi.h"
#include "scenes/menu/PauseMenu.h"
#include "tools/CursorManager.h"
#include "tools/FPSDisplay.h"
#include "tools/LoadExamples.h"
#include "tools/UICompatibility.h"

namespace scenes {

using namespace toolsDemo;

void buildToolsDemoScene() {
    // Objects.
    buildGround();
    std::vector<engine::GameObject*> pinwheels = {buildPinwheel("SlowPinwheel", -5.0f, 45.0f),
                                                  buildPinwheel("Pinwheel", 0.0f, 120.0f),
                                                  buildPinwheel("FastPinwheel", 5.0f, -300.0f)};
    CursorManager* cursor = buildCursor();
    buildHero();
    ToolsDemoWidgets widgets = buildToolsDemoOverlay();
    engine::GameObject* demo = engine::GameObject::create("ToolsDemo");

    // Components.
    auto* readout = demo->addComponent<FPSDisplay>();
    auto* examples = demo->addComponent<LoadExamples>();
    auto* compatibility = demo->addComponent<UICompatibility>();
    auto* keys = demo->addComponent<ToolsDemoKeys>();

    // Authored fields and wiring.
    keys->cursor = cursor;
    keys->readout = readout;
    keys->examples = examples;
    keys->status = widgets.status;
    for (engine::GameObject* pinwheel : pinwheels) {
        // The rotor is looked up by its child name, so the name here has to match the one the
        // pinwheel builder gives it.
        keys->rotors.emplace_back(pinwheel->transform()->find("Rotor"));
    }
    widgets.curveDemo->onClick.add(keys, &ToolsDemoKeys::loadCurveDemo);
    widgets.recorderDemo->onClick.add(keys, &ToolsDemoKeys::loadRecorderDemo);
    widgets.uiCompatibility->onValueChanged.add(compatibility, &UICompatibility::SetCompatibility);
    addPauseMenu();
}

std::string_view toolsDemoTour() {
    // Each line starts with a time, in ascending order, and a click is a down and an up 0.1 apart
    // at one point. Six clicks come before the O key, one more than the five markers the key help
    // mentions, and another follows it, so clicks are played on both sides of the switch.
    return "0.4 mouse 400 300\n"
           "0.6 down 400 300\n"
           "0.7 up 400 300\n"
           "1.0 down 640 250\n"
           "1.1 up 640 250\n"
           "1.4 down 880 320\n"
           "1.5 up 880 320\n"
           "1.8 down 520 180\n"
           "1.9 up 520 180\n"
           "2.2 down 760 200\n"
           "2.3 up 760 200\n"
           "2.6 down 300 220\n"
           "2.7 up 300 220\n"
           "3.2 drag 200 120 700 160 0.5\n"
           "4.0 key O\n"
           "4.4 down 600 300\n"
           "4.5 up 600 300\n"
           "6.0 mouse 640 360\n";
}

} // namespace scenes
