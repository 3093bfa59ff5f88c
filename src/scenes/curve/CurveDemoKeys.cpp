/*
 * Runs the curve demo from frame to frame: it turns key presses into actions on the curve and the
 * path, keeps beads on the curve and writes the status line. Starting positions are recorded once
 * at the start, which is what makes straightening possible later. Arrows are held by references
 * that go empty when an arrow removes itself, so the number in flight is found by counting and not
 * by bookkeeping. Laps are inferred from the path's sample index falling back.
 */
#include "scenes/curve/CurveDemoKeys.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Collaborators.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"
#include "prototypes/curve/CurveControl.h"
#include "prototypes/curve/DrawLine.h"

#include <cmath>
#include <cstdio>

namespace scenes::curveDemo {
namespace {

using engine::Vector3;

// Where along the red curve the arrows go.
constexpr float ArrowStops[] = {0.2f, 0.5f, 0.8f};
// The beads divide the curve into Beads - 1 = 24 equal steps of its parameter, so at least two are
// needed. Bead 0 is at 0, bead 12 at 0.5 and bead 24 at 1.
constexpr int Beads = 25;

// Leaves out the height and gives x and z, the two ground coordinates.
std::string twoDecimals(Vector3 v) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.z));
    return text;
}

} // namespace

void CurveDemoKeys::start() {
    // Checked first, because the code below uses path without testing it.
    engine::requireCollaborators(*this, {{"curve", curve}, {"path", path}, {"status", status}});
    // An unset bead prefab ends the loop at once; the demo then runs without beads.
    for (int k = 0; k < Beads && bead; ++k) {
        beads.emplace_back(engine::instantiate(bead, transform())->transform());
    }
    for (const engine::Ref<engine::Transform>& node : path->gameOjbet_tran) {
        // A missing node still gets an entry, so that the indices of both lists keep matching in
        // straighten.
        handleStarts.push_back(node ? node->localPosition() : Vector3::zero());
    }
    showStatus();
}

void CurveDemoKeys::update() {
    if (engine::Input::getKeyDown(engine::KeyCode::Space)) {
        layArrows();
    }
    if (engine::Input::getKeyDown(engine::KeyCode::G)) {
        developmentView = !developmentView;
    }
    if (engine::Input::getKeyDown(engine::KeyCode::R)) {
        straighten();
    }
    // Counted before the status is written, so a new lap shows in the same frame.
    countLaps();
    showStatus();
}

void CurveDemoKeys::lateUpdate() {
    if (developmentView) {
        path->OnDrawGizmos();
    }
    // Beads are placed after the frame's updates, so they follow the curve as it was last bent and
    // don't trail a frame behind.
    placeBeads();
}

void CurveDemoKeys::placeBeads() {
    // GetPosition also reports a direction, which the beads don't need.
    Vector3 direction;
    for (std::size_t k = 0; k < beads.size(); ++k) {
        if (beads[k]) {
            beads[k]->setPosition(curve->curve.GetPosition(static_cast<float>(k) / (Beads - 1), direction));
        }
    }
}

// Each arrow points along the curve's direction where it lies.
void CurveDemoKeys::layArrows() {
    if (!arrow) {
        return;
    }
    // Drops references to arrows that are gone, so the list doesn't grow with each press. The
    // total in arrowsLaid is kept apart and is unaffected.
    std::erase_if(arrows, [](const engine::Ref<engine::GameObject>& laid) { return !laid; });
    for (float t : ArrowStops) {
        Vector3 direction;
        Vector3 at = curve->curve.GetPosition(t, direction);
        // Taking x before z measures the angle from +z. A direction of (1, 0, 0) gives 90, and 90
        // - 90 = 0 leaves the strip along +x; (0, 0, 1) gives 0, so the strip is turned by -90.
        float heading = std::atan2(direction.x, direction.z) * engine::Mathf::Rad2Deg;
        // The strip points along its local x, which a turn of -90 degrees brings onto +z.
        arrows.emplace_back(engine::instantiate(arrow, at, engine::Quaternion::euler(0.0f, heading - 90.0f, 0.0f)));
        ++arrowsLaid;
    }
}

void CurveDemoKeys::straighten() {
    curve->PoinsInitialize();
    // Bounded by both lists, as the path's list is public and may have changed length since the
    // start.
    for (std::size_t k = 0; k < handleStarts.size() && k < path->gameOjbet_tran.size(); ++k) {
        if (path->gameOjbet_tran[k]) {
            path->gameOjbet_tran[k]->setLocalPosition(handleStarts[k]);
        }
    }
    // Comes last, once the nodes are back in place, so that the path is worked out from the
    // restored handles.
    path->GetPathPoints();
}

void CurveDemoKeys::countLaps() {
    // The index rises along the path and starts again at the beginning, so a drop from, say, 99 to
    // 0 is one lap. An unchanged index counts as none.
    if (path->i < lastSample) {
        ++laps;
    }
    lastSample = path->i;
}

int CurveDemoKeys::arrowsFlying() const {
    int flying = 0;
    for (const engine::Ref<engine::GameObject>& laid : arrows) {
        flying += laid ? 1 : 0;
    }
    return flying;
}

void CurveDemoKeys::showStatus() {
    // Sample and lap are shown counting from one, so index 0 reads "sample 1" and the first,
    // unfinished lap reads "lap 1". The summary gives completed laps instead.
    status->setText("Ball on sample " + std::to_string(path->i + 1) + " of " + std::to_string(path->point.size()) +
                    ", lap " + std::to_string(laps + 1) + "    Arrows in flight: " + std::to_string(arrowsFlying()) +
                    "    Development view: " + (developmentView ? "on" : "off"));
}

std::string CurveDemoKeys::summary(std::int64_t frames) const {
    std::string line = "CurveDemo: " + std::to_string(frames) + " frames; ";
    // The middle points are left out of the report if the list is too short or either of them no
    // longer exists.
    if (curve->controllPoints.size() >= 3 && curve->controllPoints[1] && curve->controllPoints[2]) {
        line += "the red curve's middle points at " + twoDecimals(curve->controllPoints[1]->position()) + " and " +
                twoDecimals(curve->controllPoints[2]->position()) + "; ";
    }
    // Faded arrows are those laid minus those still alive: 9 laid with 3 in flight gives 6.
    return line + "the ball ran " + std::to_string(laps) + " laps of the " +
           std::to_string(path->point.size()) + "-sample path; " + std::to_string(arrowsLaid) +
           " arrows laid, " + std::to_string(arrowsLaid - arrowsFlying()) + " faded";
}

} // namespace scenes::curveDemo
