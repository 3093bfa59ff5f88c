/*
 * Runs a CurveControl in a scene and checks what frames do to its control points and to the debug
 * lines. build() creates the points and steps one frame, in which the component spaces the inner
 * ones; tests then move them by a simulated touch or directly. The component reacts during a step,
 * so results are read after one.
 */
#include "prototypes/curve/CurveControl.h"

#include "engine/input/Input.h"
#include "engine/render/Debug.h"
#include "engine/scene/GameObject.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector3;

// Four control points under one node; the middle two start off the line to show they are moved.
class CurveControlScene : public testing_support::RuntimeFixture {
protected:
    void build(std::vector<Vector3> starts) {
        loadScene("Curve", [this, starts] {
            GameObject* holder = GameObject::create("Curve");
            control = holder->addComponent<CurveControl>();
            // One less than the number of points, so four starts make a cubic and two a straight
            // line.
            control->rank = static_cast<int>(starts.size()) - 1;
            for (Vector3 start : starts) {
                GameObject* point = GameObject::create("Point");
                point->transform()->setParent(holder->transform());
                point->transform()->setPosition(start);
                control->controllPoints.emplace_back(point->transform());
            }
        });
        // The spacing happens in this frame, so a test that wants other inner points must set them
        // after build().
        step();
    }
    Vector3 point(std::size_t index) const { return control->controllPoints[index]->position(); }

    void drag(engine::Vector2 from, engine::Vector2 to, int steps) {
        runtime().input().touchBegan(0, from);
        step();
        // Needs steps of at least 1. The last move has k == steps and lands on `to`, leaving no
        // travel for the release.
        for (int k = 1; k <= steps; ++k) {
            runtime().input().touchMoved(0, engine::Vector2::lerp(from, to, static_cast<float>(k) / steps));
            step();
        }
        runtime().input().touchEnded(0, to);
        step();
    }

    CurveControl* control = nullptr;
};

TEST_F(CurveControlScene, StartUpSpacesTheInnerPointsEvenlyBetweenTheEnds) {
    build({{0, 0, 0}, {5, 5, 5}, {-3, 1, 0}, {6, 0, 3}});
    // A third and two thirds of the way from (0, 0, 0) to (6, 0, 3); the inner starts have no
    // influence.
    EXPECT_EQ(point(1), Vector3(2.0f, 0.0f, 1.0f));
    EXPECT_EQ(point(2), Vector3(4.0f, 0.0f, 2.0f));
    EXPECT_EQ(point(0), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(point(3), Vector3(6.0f, 0.0f, 3.0f));
}

TEST_F(CurveControlScene, TwoPointsHaveNothingToSpace) {
    build({{0, 0, 0}, {4, 0, 0}});
    EXPECT_EQ(point(0), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(point(1), Vector3(4.0f, 0.0f, 0.0f));
}

TEST_F(CurveControlScene, ADragAcrossTheWholeScreenPushesTheMiddlePointsTenUnitsApart) {
    build({{0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {9, 1, 0}});
    Vector3 first = control->controllPoints[1]->localPosition();
    Vector3 second = control->controllPoints[2]->localPosition();
    // Sixteen moves of 80 pixels cover 1280, and each inner point shifts by 10 in total, in
    // opposite directions.
    drag({0, 300}, {1280, 300}, 16);
    EXPECT_EQ(control->controllPoints[1]->localPosition(), first + Vector3(-10.0f, 0.0f, 0.0f));
    EXPECT_EQ(control->controllPoints[2]->localPosition(), second + Vector3(10.0f, 0.0f, 0.0f));
}

TEST_F(CurveControlScene, AnUpwardDragBendsAlongDepthAndKeepsTheHeights) {
    build({{0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {9, 1, 0}});
    Vector3 first = control->controllPoints[1]->localPosition();
    drag({600, 100}, {600, 356}, 8); // a fifth of the screen's width
    EXPECT_EQ(control->controllPoints[1]->localPosition(), first + Vector3(0.0f, 0.0f, -2.0f));
    EXPECT_FLOAT_EQ(control->controllPoints[2]->localPosition().y, first.y);
}

TEST_F(CurveControlScene, EachFrameDrawsTheBentCurveAsNinetyNineRedSegments) {
    build({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    control->controllPoints[1]->setPosition({1, 0, 0});
    control->controllPoints[2]->setPosition({1, 1, 0});
    step(3); // earlier frames' segments have expired by now
    std::vector<engine::DebugLine> lines = engine::Debug::lines();
    ASSERT_GE(lines.size(), 99u);
    std::vector<engine::DebugLine> latest(lines.end() - 99, lines.end());
    Vector3 direction;
    EXPECT_EQ(latest.front().from, Vector3(0.0f, 0.0f, 0.0f));
    // Segment k runs from t = k/100 to (k + 1)/100, so index 49 ends at 0.5 and index 98 at 0.99;
    // the last hundredth is not drawn.
    EXPECT_EQ(latest[49].to, Vector3(0.75f, 0.5f, 0.0f));
    EXPECT_EQ(latest.back().to, control->curve.GetPosition(0.99f, direction));
    for (const engine::DebugLine& line : latest) {
        EXPECT_EQ(line.color, engine::Color::red());
    }
}

} // namespace
