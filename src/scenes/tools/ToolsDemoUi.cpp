/*
 * Lays the whole overlay out on one canvas and hands back only the four widgets the scene still
 * has to fill or wire. No callbacks are attached here. The readout's backing is sized in fractions
 * of the screen, while the other elements have fixed sizes and hang from a corner or edge.
 */
#include "scenes/tools/ToolsDemoUi.h"

#include "engine/input/Gestures.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/SceneKit.h"

namespace scenes::toolsDemo {
namespace {

using engine::Color;

constexpr const char* KeyHelp = "Mouse: the ring follows it    Click: set a marker\n"
                                "O: when five stand, remove the oldest or set no more";
// The readout's font is a twentieth of the screen's height: its pale backing is kept a little
// taller, and as wide as its text at a 16:9 screen.
constexpr float ReadoutBottom = 0.94f;
// The width follows the screen's width but the font follows its height, so the two agree at one
// aspect only. At 1280 by 720 the backing is about 358 wide and 43 tall, behind a font 36 high.
constexpr float ReadoutRight = 0.28f;

const Color PanelColour{0.08f, 0.08f, 0.1f, 0.75f};
const Color ReadoutBacking{0.88f, 0.9f, 0.96f, 0.92f};
const Color ButtonColour{0.22f, 0.42f, 0.7f, 1.0f};
const Color BoxColour{0.3f, 0.3f, 0.35f, 1.0f};
const Color MarkColour{0.95f, 0.7f, 0.2f, 1.0f};

} // namespace

ToolsDemoWidgets buildToolsDemoOverlay() {
    engine::GameObject* canvas = makeCanvas("Canvas");
    engine::Transform* root = canvas->transform();
    makeImage("ReadoutBacking", root, {{0, ReadoutBottom}, {ReadoutRight, 1}, TopLeft, {}, {}}, ReadoutBacking)
        ->setRaycastTarget(false);
    // The help hangs from the backing's lower edge, so changing ReadoutBottom moves both together.
    engine::Vector2 belowReadout{0.0f, ReadoutBottom};
    makeTextPanel("Help", root, pinned(belowReadout, TopLeft, {12, -8}, {470, 56}), KeyHelp, 15);

    ToolsDemoWidgets widgets;
    widgets.status = makeText("Status", root, pinned(BottomLeft, {16, 12}, {1000, 26}), "", 16);
    widgets.status->setAlignment(engine::TextAnchor::LowerLeft);

    // Offsets inside the panel count down from its top: the buttons cover 10 to 46 and 54 to 90,
    // the toggle 104 to 126 and its label 100 to 140, which leaves 10 of the 150 free. Another row
    // needs a taller panel.
    engine::Image* panel = makeImage("ExamplesPanel", root, pinned(TopRight, {-12, -12}, {250, 150}), PanelColour);
    engine::Transform* box = panel->transform();
    widgets.curveDemo = makeButton("CurveDemoButton", box, pinned(Top, {0, -10}, {226, 36}),
                                   "Load CurveDemo", ButtonColour);
    widgets.recorderDemo = makeButton("RecorderDemoButton", box, pinned(Top, {0, -54}, {226, 36}),
                                      "Load RecorderDemo", ButtonColour);
    widgets.uiCompatibility = makeToggle("UICompatibility", box, pinned(TopLeft, {12, -104}, {22, 22}),
                                         BoxColour, MarkColour);
    // The toggle starts from the gestures' current setting, and does so without raising a change,
    // so building the overlay never alters that setting.
    widgets.uiCompatibility->setIsOnWithoutNotify(engine::Gestures::uiCompatibility());
    makeText("UICompatibilityLabel", box, pinned(TopLeft, {42, -100}, {200, 40}),
             "Swipes that start on\nthe UI are not gestures", 14)
        ->setAlignment(engine::TextAnchor::UpperLeft);
    return widgets;
}

} // namespace scenes::toolsDemo
