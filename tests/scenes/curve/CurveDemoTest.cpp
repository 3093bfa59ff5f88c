/*
 * Opens the curve demo and moves its curve and path handles by the automatic tour, by touch drags
 * and by keys. The fixture opens the scene before each test, and the tests compare positions with
 * ones saved earlier or with the straight line between the curve's ends.
 */
#include "prototypes/curve/CurveControl.h"
#include "prototypes/curve/DrawLine.h"
#include "scenes/SceneListFixture.h"
#include "scenes/curve/CurveDemoKeys.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using scenes::curveDemo::CurveDemoKeys;

class CurveDemo : public testing_support::SceneListFixture {
protected:
    CurveDemo() {
        open("CurveDemo");
        // Both accessors below go through this pointer, so the scene has to be open before either
        // is called.
        keys = engine::GameObject::find("CurveDemo")->getComponent<CurveDemoKeys>();
    }
    CurveControl& curve() { return *keys->curve.get(); }
    DrawLine& path() { return *keys->path.get(); }
    // Where the straightened curve's middle points sit: a third and two thirds of the way.
    std::pair<Vector3, Vector3> straightMiddle() {
        // Worked out from the present end points at each call. Ends at x = 0 and x = 9 would give
        // 3 and 6.
        Vector3 first = curve().controllPoints.front()->position();
        Vector3 last = curve().controllPoints.back()->position();
        return {Vector3::lerp(first, last, 1.0f / 3.0f), Vector3::lerp(first, last, 2.0f / 3.0f)};
    }

    CurveDemoKeys* keys = nullptr;
};

TEST_F(CurveDemo, ItsTourBendsTheCurveRunsTheBallAndLaysArrowsThatAllFade) {
    scenes::startAutoPlayer();
    seconds(9.0);
    EXPECT_NE(curve().controllPoints[1]->position(), straightMiddle().first);
    EXPECT_GE(keys->laps, 5);
    EXPECT_EQ(keys->arrowsLaid, 9);
    // The counter only tells that arrows were laid; this shows that none is left in the scene.
    EXPECT_EQ(engine::GameObject::find("Arrow"), nullptr);
    EXPECT_NE(report().find("9 arrows laid, 9 faded"), std::string::npos) << report();
}

TEST_F(CurveDemo, ADragBendsTheCurveInMirrorImageAndSwingsThePathHandles) {
    Vector3 handle = path().posCtrl1->position();
    runtime().input().touchBegan(0, {300, 300});
    step();
    for (int k = 1; k <= 10; ++k) {
        // Ten moves of 25.6 add up to 256, from x = 300 to the release point at 556. The path
        // handle is expected to move 256 / 50 = 5.12 along z.
        runtime().input().touchMoved(0, {300.0f + 25.6f * k, 300});
        step();
    }
    runtime().input().touchEnded(0, {556, 300});
    step();
    auto [first, second] = straightMiddle();
    EXPECT_EQ(curve().controllPoints[1]->position(), first - Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(curve().controllPoints[2]->position(), second + Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(path().posCtrl1->position(), handle + Vector3(0.0f, 0.0f, 256.0f / 50.0f));
}

TEST_F(CurveDemo, RStraightensBothCurvesAgain) {
    Vector3 handle = path().posCtrl2->position();
    runtime().input().touchBegan(0, {300, 300});
    step();
    runtime().input().touchMoved(0, {500, 420});
    step();
    runtime().input().touchEnded(0, {500, 420});
    step();
    // Proves that the drag moved the handle, since otherwise the checks after R could pass without
    // R doing anything.
    ASSERT_NE(path().posCtrl2->position(), handle);
    press(engine::KeyCode::R);
    EXPECT_EQ(curve().controllPoints[1]->position(), straightMiddle().first);
    EXPECT_EQ(curve().controllPoints[2]->position(), straightMiddle().second);
    EXPECT_EQ(path().posCtrl2->position(), handle);
}

TEST_F(CurveDemo, GStopsTheDevelopmentViewSettingOutMarkers) {
    step();
    Vector3 marker = path().pointGos[5]->transform()->position();
    ASSERT_TRUE(path().pointGos[5]->activeSelf());
    press(engine::KeyCode::G);
    // The handle moves while the view is off, so the marker must keep its old place until the
    // second G.
    path().posCtrl1->setPosition(path().posCtrl1->position() + Vector3(0.0f, 0.0f, 6.0f));
    step();
    EXPECT_EQ(path().pointGos[5]->transform()->position(), marker);
    press(engine::KeyCode::G);
    EXPECT_NE(path().pointGos[5]->transform()->position(), marker);
}

} // namespace
