/*
 * Assembles the curve demo: the view and ground, a red curve on the left, a yellow path with a
 * ball on the right, and the text overlay. The builders return the pieces that need wiring, and
 * the scene function then passes them to one CurveDemoKeys component, which handles the keys and
 * readouts. Its curve, path and status have to be assigned before it starts, since it uses them
 * straight away. A separate script supplies input for a run without a player.
 */
#include "scenes/curve/CurveDemoScene.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "prototypes/curve/CurveControl.h"
#include "prototypes/curve/DrawLine.h"
#include "scenes/SceneKit.h"
#include "scenes/curve/ArrowEffect.h"
#include "scenes/curve/CurveDemoKeys.h"
#include "scenes/menu/PauseMenu.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

constexpr const char* KeyHelp = "Drag anywhere: bend the red curve and swing the yellow path's handles\n"
                                "Space: arrows along the red curve    G: path markers on / off    R: straighten";

const Color GroundColour{0.16f, 0.2f, 0.26f};
const Color EndColour{0.85f, 0.85f, 0.9f};
const Color BendColour{0.95f, 0.3f, 0.25f};
const Color HandleColour{0.95f, 0.8f, 0.2f};
const Color BallColour{0.3f, 0.75f, 1.0f};

void buildView() {
    makeView({0.0f, 27.0f, -24.0f}, {0.0f, 0.0f, 1.0f}, 50.0f, {55.0f, 20.0f, 0.0f});
    makeShape("Ground", nullptr, {PrimitiveType::Plane, {0.0f, -0.05f, 0.0f}, {5.0f, 1.0f, 3.0f}, {}, GroundColour});
}

// The points are children of a holder at x = -12, so their coordinates are relative to it: the
// first end, at x = -3, stands at world x = -15.
CurveControl* buildCurve() {
    GameObject* holder = makeGroup("Curve", nullptr, {-12.0f, 0.0f, 0.0f});
    auto* control = holder->addComponent<CurveControl>();
    // A Bezier curve of degree 3 takes four control points, which is the number added below.
    control->rank = 3;
    // Both middle points start at the holder's origin, halfway along the straight line between the
    // ends, so the curve begins straight. Other starting values would give it a bend before the
    // first drag.
    const Vector3 points[] = {{-3, 0.5f, -6}, {0, 0.5f, 0}, {0, 0.5f, 0}, {3, 0.5f, 6}};
    for (std::size_t k = 0; k < 4; ++k) {
        bool end = k == 0 || k == 3;
        GameObject* point = makeShape(end ? "End" : "Bend", holder->transform(),
                                      {PrimitiveType::Sphere, points[k], Vector3::one() * (end ? 0.9f : 0.7f), {},
                                       end ? EndColour : BendColour});
        // The order of adding is the order along the curve: end, bend, bend, end. The demo's
        // summary also reads the bends from places 1 and 2.
        control->controllPoints.emplace_back(point->transform());
    }
    return control;
}

// Nodes 1 and 2 are the handles a swipe moves.
DrawLine* buildPath() {
    GameObject* holder = makeGroup("Path", nullptr);
    auto* line = holder->addComponent<DrawLine>();
    // These are world positions, as the nodes have no parent. They start at x = 3, clear of the
    // red curve, whose far end is at x = -9.
    const Vector3 nodes[] = {{3, 0.5f, -7}, {5, 0.5f, 7}, {17, 0.5f, 7}, {21, 0.5f, -7}};
    for (std::size_t k = 0; k < 4; ++k) {
        GameObject* node = makeShape("Node", nullptr, {PrimitiveType::Cube, nodes[k], Vector3::one() * 0.8f, {},
                                                       k == 1 || k == 2 ? HandleColour : EndColour});
        line->gameOjbet_tran.emplace_back(node->transform());
    }
    // Set after the loop, once the list holds all four nodes. The indices match the two nodes
    // given the handle colour above.
    line->posCtrl1 = line->gameOjbet_tran[1];
    line->posCtrl2 = line->gameOjbet_tran[2];
    // The ball's offset of 0.4 is relative to this holder, which starts at the origin.
    GameObject* ballHolder = makeGroup("BallHolder", nullptr);
    line->ball = makeShape("Ball", ballHolder->transform(), {PrimitiveType::Sphere, {0.0f, 0.4f, 0.0f},
                                                             Vector3::one() * 1.1f, {}, BallColour});
    // The lambda runs when a marker is instantiated, not here, so no marker exists yet. It
    // captures nothing, because the colour it uses is a constant of this file.
    line->pointPrefab = engine::Prefab("PathMarker", [] {
        return makeShape("PathMarker", nullptr, {PrimitiveType::Cylinder, {}, {0.45f, 0.04f, 0.45f}, {},
                                                 HandleColour.withAlpha(0.8f)});
    });
    return line;
}

// The status label starts empty and is returned so that the keys component can fill it.
engine::Text* buildOverlay() {
    GameObject* canvas = makeCanvas("Canvas");
    makeTextPanel("Help", canvas->transform(), pinned(TopLeft, {12, -12}, {640, 62}), KeyHelp, 16);
    engine::Text* status =
        makeText("Status", canvas->transform(), pinned(BottomLeft, {16, 12}, {900, 26}), "", 16);
    status->setAlignment(engine::TextAnchor::LowerLeft);
    return status;
}

} // namespace

void buildCurveDemoScene() {
    // The prototype logs every swipe step; as in the game's start scene, the games' log goes
    // quiet (the trace still has every line).
    engine::Log::setEnabled(false);

    // Objects.
    buildView();
    CurveControl* curve = buildCurve();
    DrawLine* path = buildPath();
    engine::Text* status = buildOverlay();
    // Created last among the objects, as a plain holder for the keys component.
    GameObject* demo = GameObject::create("CurveDemo");

    // Components, authored fields and wiring.
    auto* keys = demo->addComponent<curveDemo::CurveDemoKeys>();
    keys->curve = curve;
    keys->path = path;
    keys->status = status;
    keys->arrow = curveDemo::arrowTemplate();
    // Beads have the colour of the bends, which ties them to the red curve, and are small enough
    // at 0.3 to be told from the 0.7 bends.
    keys->bead = engine::Prefab("Bead", [] {
        return makeShape("Bead", nullptr, {PrimitiveType::Sphere, {}, Vector3::one() * 0.3f, {}, BendColour});
    });
    addPauseMenu();
}

// Each line begins with its time, and the times rise. Three presses of Space lay nine arrows in
// all, three at a time. The second comes 1.6 after the first, within an arrow's life of 2 seconds,
// so two batches overlap. G is pressed twice, so the development view ends as it began, switched
// on.
std::string_view curveDemoTour() {
    return "0.5 drag 250 300 900 300 0.8\n"
           "1.6 key Space\n"
           "2.4 drag 900 500 600 200 0.6\n"
           "3.2 key Space\n"
           "4.0 key G\n"
           "5.0 key G\n"
           "6.0 key Space\n";
}

} // namespace scenes
