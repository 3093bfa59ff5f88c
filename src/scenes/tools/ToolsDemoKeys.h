#pragma once

#include "engine/scene/GameObject.h"
#include "scenes/DemoReport.h"

#include <string>
#include <vector>

class CursorManager;
class FPSDisplay;
class LoadExamples;

namespace engine {
class Text;
struct Gesture;
} // namespace engine

namespace scenes::toolsDemo {

// The demo's key and readouts: O switches whether a full set of click markers loses its oldest;
// the status line counts markers, swipes seen by the touch gestures and the steps the
// animation-event router passed on; two buttons load the other demos.
class ToolsDemoKeys : public DemoReport {
public:
    engine::Ref<CursorManager> cursor;
    engine::Ref<FPSDisplay> readout;
    engine::Ref<LoadExamples> examples;
    engine::Ref<engine::Text> status;
    std::vector<engine::Ref<engine::Transform>> rotors;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    std::string summary(std::int64_t frames) const override;

    void heardStep(const std::string& name);
    void sawSwipe(const engine::Gesture& gesture);
    void loadCurveDemo();
    void loadRecorderDemo();

    int clicks = 0;
    int steps = 0;
    int swipes = 0;

private:
    int markersStanding() const;
    void showStatus();
};

} // namespace scenes::toolsDemo
