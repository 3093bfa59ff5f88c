/*
 * Collects counts from three sources and prints them in a live status line and a closing summary.
 * awake() subscribes to the step event and the swipe signal, whose handlers only add to counters,
 * while update() polls the keys and counts clicks. Marker figures are read from the CursorManager
 * each time instead of being kept here, so the text follows its current list.
 */
#include "scenes/tools/ToolsDemoKeys.h"

#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/scene/Collaborators.h"
#include "engine/ui/Text.h"
#include "tools/AnimationEventManager.h"
#include "tools/CursorManager.h"
#include "tools/FPSDisplay.h"
#include "tools/LoadExamples.h"

#include <cmath>
#include <cstdio>

namespace scenes::toolsDemo {
namespace {

constexpr const char* HeroStep = "Hero.step";

} // namespace

void ToolsDemoKeys::awake() {
    AnimationEventManager::Subscribe(HeroStep, this, &ToolsDemoKeys::heardStep);
    engine::Gestures::swipeStart().add(this, &ToolsDemoKeys::sawSwipe);
}

void ToolsDemoKeys::start() {
    engine::requireCollaborators(*this,
                                 {{"cursor", cursor}, {"readout", readout}, {"examples", examples}, {"status", status}});
}

// Passes the same name, object and method as the Subscribe call in awake(), so that the router
// does not keep calling a destroyed component.
void ToolsDemoKeys::onDestroy() { AnimationEventManager::Unsubscribe(HeroStep, this, &ToolsDemoKeys::heardStep); }

void ToolsDemoKeys::update() {
    // Flips the manager's own flag, so there is no second copy to keep in step.
    if (engine::Input::getKeyDown(engine::KeyCode::O)) {
        cursor->destroyOldestMarker = !cursor->destroyOldestMarker;
    }
    // Counts each press, whether or not it left a marker, so clicks and markers may differ.
    if (engine::Input::getButtonDown("Fire1")) {
        ++clicks;
    }
    showStatus();
}

void ToolsDemoKeys::heardStep(const std::string&) { ++steps; }

void ToolsDemoKeys::sawSwipe(const engine::Gesture&) { ++swipes; }

void ToolsDemoKeys::loadCurveDemo() { examples->LoadExample("CurveDemo"); }

void ToolsDemoKeys::loadRecorderDemo() { examples->LoadExample("RecorderDemo"); }

// The list can hold empty references, so five listed markers with two of them empty count as three
// standing.
int ToolsDemoKeys::markersStanding() const {
    int standing = 0;
    for (const engine::Ref<engine::GameObject>& marker : cursor->activeMarkers) {
        standing += marker ? 1 : 0;
    }
    return standing;
}

void ToolsDemoKeys::showStatus() {
    status->setText("Markers " + std::to_string(cursor->activeMarkers.size()) + " / " +
                    std::to_string(cursor->markerLimit) + " (" + std::to_string(markersStanding()) +
                    " standing)    Oldest removed: " + (cursor->destroyOldestMarker ? "yes" : "no") +
                    "    Swipes: " + std::to_string(swipes) + "    " + HeroStep + ": " + std::to_string(steps));
}

// Angles are rounded to whole degrees and empty rotors skipped: 89.6 and 270.2 print as "90, 270",
// and 359.7 prints as 360. The readout's deltaTime is turned from seconds into milliseconds, so
// 0.0167 becomes "16.7 ms".
std::string ToolsDemoKeys::summary(std::int64_t frames) const {
    std::string turns;
    for (const engine::Ref<engine::Transform>& rotor : rotors) {
        if (rotor) {
            turns += (turns.empty() ? "" : ", ") + std::to_string(std::lround(rotor->localEulerAngles().y));
        }
    }
    char smoothed[32];
    std::snprintf(smoothed, sizeof smoothed, "%.1f ms", static_cast<double>(readout->deltaTime) * 1000.0);
    return "ToolsDemo: " + std::to_string(frames) + " frames; pinwheels at " + turns + " degrees; " +
           std::to_string(clicks) + " clicks, " + std::to_string(cursor->activeMarkers.size()) +
           " markers listed (limit " + std::to_string(cursor->markerLimit) + "), " +
           std::to_string(markersStanding()) + " standing; " + std::to_string(swipes) + " swipes seen; " + HeroStep +
           " heard " + std::to_string(steps) + " times; frame-rate readout at " + smoothed;
}

} // namespace scenes::toolsDemo
