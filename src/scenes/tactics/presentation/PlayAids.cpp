/*
 * Creates the helpers around the board and the hand: each function makes an object for a
 * controller component, builds the widgets or templates it works with and stores them in its
 * fields. The board aids put arrows and rings under a plain object in the scene and their labels
 * on a separate canvas, both shared by the two views. The play aids put their panels on the canvas
 * they are given, where creation order decides what is drawn on top. What the controllers do with
 * these pieces afterwards is their own affair.
 */
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/tactics/presentation/Presentation.h"
#include "scenes/tactics/presentation/ScreenParts.h"
#include "tactics/cards/CardPicker.h"
#include "tactics/presentation/BoardArrow.h"
#include "tactics/presentation/BoardTooltip.h"
#include "tactics/presentation/EndTurnCheck.h"
#include "tactics/presentation/FirstSteps.h"
#include "tactics/presentation/IntentView.h"
#include "tactics/presentation/OutcomeView.h"
#include "tactics/presentation/TacticsInput.h"
#include "tactics/presentation/TacticsPace.h"

#include <cmath>

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector3;
namespace palette = presentation::palette;

// Under the HUD's canvas: the HUD and its panels stay readable over the board's labels.
constexpr int BoardLabelsSortingOrder = -1;

// A ring of eight short bars lying on the floor round a cell's centre; painted by its user.
engine::Prefab ringTemplate() {
    // The builder captures nothing, so it can safely run after this function has returned. The
    // bars are white so that the user's colour decides the look.
    return engine::Prefab("Ring", [] {
        GameObject* ring = GameObject::create("Ring");
        constexpr int Bars = 8;
        constexpr float Radius = 0.34f;
        for (int i = 0; i < Bars; ++i) {
            // Bars sit 45 degrees apart, measured from the z axis towards x: the bar with i = 2 is
            // at 90 degrees, at {0.34, 0, 0}.
            const float degrees = 360.0f * static_cast<float>(i) / Bars;
            const float radians = degrees * 3.14159265f / 180.0f;
            makeShape("Bar", ring->transform(),
                      {PrimitiveType::Cube,
                       {Radius * std::sin(radians), 0, Radius * std::cos(radians)},
                       {0.26f, 0.03f, 0.06f},
                       Quaternion::euler(0, degrees + 90.0f, 0),
                       Color::white()});
        }
        return ring;
    });
}

// A flat shaft and a diamond head, laid out by BoardArrow.
engine::Prefab arrowTemplate() {
    return engine::Prefab("IntentArrow", [] {
        GameObject* root = GameObject::create("IntentArrow");
        // The component's fields are set inside the builder, so they refer to the shaft and head
        // made in the same run.
        auto* arrow = root->addComponent<BoardArrow>();
        arrow->shaft = makeShape("Shaft", root->transform(),
                                 {PrimitiveType::Cube, {}, {0.09f, 0.03f, 1.0f}, {}, Color::white()});
        // Turned by 45 degrees, the square block looks like a diamond from above, about 0.37 from
        // corner to corner.
        arrow->head = makeShape(
            "Head", root->transform(),
            {PrimitiveType::Cube, {}, {0.26f, 0.03f, 0.26f}, Quaternion::euler(0, 45, 0), Color::white()});
        return root;
    });
}

// A short line of text on a dark backing, standing on the point it is placed at.
engine::Prefab labelTemplate() {
    return engine::Prefab("BoardLabel", [] {
        // Made without a parent; the views name the label canvas next to this template. The Bottom
        // pivot is what makes the label stand on its point.
        GameObject* root = makeWidget("BoardLabel", nullptr, pinned(Middle, Bottom, {}, {170, 28}));
        makeImage("Backing", root->transform(), stretched(), Color{0.05f, 0.06f, 0.09f, 0.8f})
            ->setRaycastTarget(false);
        makeText("Text", root->transform(), stretched(), "", 18);
        return root;
    });
}

// The labels need a canvas of their own because the sorting order is set for a whole canvas.
GameObject* boardLabelCanvas() {
    GameObject* canvas = makeCanvas("BoardLabels");
    canvas->getComponent<engine::Canvas>()->setSortingOrder(BoardLabelsSortingOrder);
    return canvas;
}

// Each field pairs a template with the parent its copies belong under: arrows and rings lie in the
// scene, while labels are widgets and need a canvas.
void intentView(Transform* marks, Transform* labels) {
    auto* view = GameObject::create("IntentView")->addComponent<IntentView>();
    view->arrows = {arrowTemplate(), marks};
    view->targets = {ringTemplate(), marks};
    view->labels = {labelTemplate(), labels};
}

void outcomeView(Transform* marks, Transform* labels) {
    auto* view = GameObject::create("OutcomeView")->addComponent<OutcomeView>();
    // Landings and travels use the same ring shape but stay separate sets, so each can be painted
    // and shown on its own.
    view->landings = {ringTemplate(), marks};
    view->travels = {ringTemplate(), marks};
    view->labels = {labelTemplate(), labels};
}

void fighterTooltip(Transform& canvas) {
    // The controller gets its own object instead of sitting on the panel, so hiding the panel does
    // not switch the controller off with it.
    auto* tooltip = GameObject::create("BoardTooltip")->addComponent<BoardTooltip>();
    engine::Image* panel = makeImage("FighterTip", &canvas, pinned(BottomLeft, {}, {280, 112}),
                                     Color{0.06f, 0.07f, 0.1f, 0.92f});
    // The panel takes no touches, so it cannot come between the pointer and what lies under it.
    panel->setRaycastTarget(false);
    engine::Text* text = makeText("FighterTipText", panel->transform(), stretched(), "", 22);
    tooltip->panel = static_cast<engine::RectTransform*>(panel->transform());
    tooltip->text = text;
    panel->gameObject()->setActive(false);
}

// The window is a child of the dim layer and the dialog field holds that layer, so a single switch
// shows or hides everything. The two buttons, 260 wide and centred at -150 and 150, leave 40
// pixels between them.
void endTurnQuestion(Transform& canvas) {
    auto* check = GameObject::create("EndTurnCheck")->addComponent<EndTurnCheck>();
    engine::Image* dim = makeImage("EndTurnQuestion", &canvas, stretched(), palette::Dim);
    Transform* window =
        makeImage("Window", dim->transform(), pinned(Middle, {}, {640, 280}), palette::Window)->transform();
    check->message = makeText("Message", window, pinned(Top, {0, -30}, {580, 110}), "", 28);
    check->endTurnBtn = makeButton("ConfirmEndTurnBtn", window, pinned(Bottom, {-150, 30}, {260, 80}),
                                   "END TURN", palette::Action);
    check->keepPlayingBtn = makeButton("KeepPlayingBtn", window, pinned(Bottom, {150, 30}, {260, 80}),
                                       "KEEP PLAYING", palette::Neutral);
    check->dialog = dim->gameObject();
}

// Beside the board, under the level badge: clear of the titles, the turn banner and the tip.
void firstStepHints(Transform& canvas) {
    auto* hints = GameObject::create("FirstSteps")->addComponent<FirstSteps>();
    // The level strip above ends 86 + 34 = 120 pixels from the top, so starting at 140 leaves a
    // gap of 20.
    engine::Image* panel = makeImage("HintPanel", &canvas, pinned(TopLeft, {16, -140}, {220, 270}),
                                     Color{0.1f, 0.2f, 0.32f, 0.94f});
    panel->setRaycastTarget(false);
    makeText("HintTitle", panel->transform(), pinned(Top, {0, -8}, {200, 34}), "HINT", 26, palette::Gold);
    // The text ends 196 pixels down the panel and the button begins at 270 - 12 - 48 = 210; a
    // taller text box would run into the button.
    hints->text = makeText("HintText", panel->transform(), pinned(Top, {0, -46}, {200, 150}), "", 21);
    hints->text->setAlignment(TextAnchor::UpperLeft);
    hints->gotItBtn =
        makeButton("GotItBtn", panel->transform(), pinned(Bottom, {0, 12}, {150, 48}), "GOT IT", palette::Go);
    hints->panel = panel->gameObject();
}

void paceAndSkip(Transform& canvas) {
    auto* pace = GameObject::create("TacticsPace")->addComponent<TacticsPace>();
    engine::Text* hint =
        makeText("SkipHint", &canvas, pinned(Bottom, {0, 36}, {620, 40}), "Click or press Space to skip", 26);
    // Hidden from the start; TacticsPace is handed the object rather than the text, so it can
    // switch it on and off.
    hint->gameObject()->setActive(false);
    pace->skipHint = hint->gameObject();
}

} // namespace

void buildBoardAids(engine::Transform& canvas) {
    // Marks lie on the board, so their parent is a plain scene object and not part of a canvas.
    Transform* marks = GameObject::create("BoardMarks")->transform();
    Transform* labels = boardLabelCanvas()->transform();
    intentView(marks, labels);
    outcomeView(marks, labels);
    fighterTooltip(canvas);
}

void buildPlayAids(engine::Transform& canvas) {
    GameObject::create("CardPicker")->addComponent<CardPicker>();
    GameObject::create("TacticsInput")->addComponent<TacticsInput>();
    paceAndSkip(canvas);
    firstStepHints(canvas);
    // Built last so that its dim layer covers the skip hint and the hint panel as well.
    endTurnQuestion(canvas);
}

} // namespace scenes
