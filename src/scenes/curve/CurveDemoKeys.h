#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "scenes/DemoReport.h"

#include <vector>

class CurveControl;
class DrawLine;

namespace engine {
class Text;
class Transform;
} // namespace engine

namespace scenes::curveDemo {

// The demo's keys and readouts: Space lays arrows along the red curve, G switches the path's
// development view (yellow line and markers), R straightens both curves again. Beads along the
// red curve make it easier to see than its thin line. It counts the ball's laps and reports the
// run.
class CurveDemoKeys : public DemoReport {
public:
    engine::Ref<CurveControl> curve;
    engine::Ref<DrawLine> path;
    engine::Ref<engine::Text> status;
    engine::Prefab arrow;
    engine::Prefab bead;
    bool developmentView = true;

    void start() override;
    void update() override;
    void lateUpdate() override;
    std::string summary(std::int64_t frames) const override;

    int laps = 0;
    int arrowsLaid = 0;

private:
    void layArrows();
    void straighten();
    void countLaps();
    void showStatus();
    void placeBeads();
    int arrowsFlying() const;

    std::vector<engine::Vector3> handleStarts;
    std::vector<engine::Ref<engine::GameObject>> arrows;
    std::vector<engine::Ref<engine::Transform>> beads;
    int lastSample = 0;
};

} // namespace scenes::curveDemo
