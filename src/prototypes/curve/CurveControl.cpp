/*
 * Rebuilds a Bezier curve from its control nodes each frame and draws it as short debug lines.
 * start() spreads the inner nodes along a straight line, drags then move two of them, and update()
 * picks up the new positions. The public rank must stay below the number of non-null nodes, or
 * Bezier::GetPosition throws out of DrawCurve.
 */
#include "prototypes/curve/CurveControl.h"

#include "engine/input/Gestures.h"
#include "engine/platform/Application.h"
#include "engine/render/Debug.h"

namespace {

// How far a drag across the whole screen moves each middle point, in its local units.
constexpr float BendPerScreenWidth = 10.0f;
constexpr int CurveSegments = 99;
constexpr float SegmentLifetime = 0.02f; // seconds: redrawn every frame

} // namespace

void CurveControl::awake() {
    engine::Gestures::drag().add(this, &CurveControl::OnDragEvent);
    engine::Gestures::swipeStart().add(this, &CurveControl::OnSwipeStart);
    engine::Gestures::drag().add(this, &CurveControl::OnSwipe);
    engine::Gestures::swipeEnd().add(this, &CurveControl::OnSwipeEnd);
}

void CurveControl::start() {
    // This curve holds the positions from before the spacing below; the first update() replaces
    // both its points and its rank of 3.
    curve = Bezier(3, GetPositions());
    PoinsInitialize();
}

void CurveControl::update() {
    // Done before drawing, so nodes moved since the last frame show in this one.
    ModifyCurve();
    DrawCurve();
}

std::vector<engine::Vector3> CurveControl::GetPositions() const {
    std::vector<engine::Vector3> positions;
    positions.reserve(controllPoints.size());
    for (const engine::Ref<engine::Transform>& point : controllPoints) {
        // Null nodes are left out, so the result can be shorter than controllPoints and allow only
        // a lower rank.
        if (point) {
            positions.push_back(point->position());
        }
    }
    return positions;
}

void CurveControl::PoinsInitialize() {
    if (controllPoints.size() < 3 || !controllPoints.front() || !controllPoints.back()) {
        return;
    }
    std::size_t last = controllPoints.size() - 1;
    engine::Vector3 first = controllPoints.front()->position();
    engine::Vector3 end = controllPoints.back()->position();
    for (std::size_t k = 1; k < last; ++k) {
        if (controllPoints[k]) {
            // With four nodes last is 3, so the inner two land at 1/3 and 2/3 of the way. A null
            // node is skipped without shifting the others.
            controllPoints[k]->setPosition(
                engine::Vector3::lerp(first, end, static_cast<float>(k) / static_cast<float>(last)));
        }
    }
}

void CurveControl::ModifyCurve() { curve.Modify(rank, GetPositions()); }

void CurveControl::DrawCurve() const {
    engine::Vector3 direction;
    engine::Vector3 from = curve.GetPosition(0.0f, direction);
    for (int step = 1; step <= CurveSegments; ++step) {
        // The samples run from t = 0 to t = 0.99 in steps of 0.01, each segment starting where the
        // one before ended.
        engine::Vector3 to = curve.GetPosition(static_cast<float>(step) / 100.0f, direction);
        engine::Debug::drawLine(from, to, engine::Color::red(), SegmentLifetime);
        from = to;
    }
}

void CurveControl::OnDragEvent(const engine::Gesture&) {}

void CurveControl::OnSwipeStart(const engine::Gesture&) {}

void CurveControl::OnSwipe(const engine::Gesture& gesture) {
    if (controllPoints.size() < 3 || !controllPoints[1] || !controllPoints[2]) {
        return;
    }
    auto width = static_cast<float>(engine::Screen::width());
    // Screen y becomes local z, and both axes are divided by the width so they share one scale. On
    // a 1000 pixel wide screen a drag of (100, 50) gives (1, 0, 0.5), taken from node 1 and added
    // to node 2.
    engine::Vector3 bend{BendPerScreenWidth * gesture.deltaPosition.x / width, 0.0f,
                         BendPerScreenWidth * gesture.deltaPosition.y / width};
    controllPoints[1]->setLocalPosition(controllPoints[1]->localPosition() - bend);
    controllPoints[2]->setLocalPosition(controllPoints[2]->localPosition() + bend);
}

void CurveControl::OnSwipeEnd(const engine::Gesture&) {}
