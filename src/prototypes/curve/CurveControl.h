#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "prototypes/curve/Bezier.h"

#include <vector>

namespace engine {
struct Gesture;
} // namespace engine

// Keeps a Bezier curve on a row of control-point nodes and draws it as a red debug line. A drag
// bends it: the two middle points move apart in mirror image.
class CurveControl : public engine::Component {
public:
    int rank = 0;
    std::vector<engine::Ref<engine::Transform>> controllPoints; // first to last
    Bezier curve;

    void awake() override;
    void start() override;
    void update() override;

    std::vector<engine::Vector3> GetPositions() const;
    // Spaces the inner points evenly on the straight line from the first point to the last.
    void PoinsInitialize();
    void ModifyCurve();
    void DrawCurve() const;

    void OnDragEvent(const engine::Gesture& gesture);
    void OnSwipeStart(const engine::Gesture& gesture);
    // Registered for the drag: runs on every drag step.
    void OnSwipe(const engine::Gesture& gesture);
    void OnSwipeEnd(const engine::Gesture& gesture);
};
