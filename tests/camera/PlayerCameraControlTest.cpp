/*
 * Drives the orbiting board camera with simulated touches, wheel turns and a tuning panel, and
 * reads the resulting azimuth or field of view. A drag changes the azimuth directly; the release
 * then lets it coast, settle on a snap angle, or both, over the following frames. Tests therefore
 * check the angle right after a move and again after many steps. Snap angles are 45 degrees plus
 * multiples of 90.
 */
#include "camera/PlayerCameraControl.h"

#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector2;

// The board camera at a snap angle, with a HUD button at the bottom-left of the screen.
class OrbitCamera : public testing_support::UiFixture {
protected:
    // The angle and distance are set before the first step, so start-up already works with them.
    // The button covers x 0 to 200 and y 0 to 100, and drags that should turn the camera have to
    // begin outside it.
    OrbitCamera() {
        GameObject* view = GameObject::create("Main Camera");
        view->setTag("MainCamera");
        camera = view->addComponent<engine::Camera>();
        control = view->addComponent<PlayerCameraControl>();
        control->isRotate = true;
        control->distance = 10.0f;
        control->angle = {55.0f, 45.0f, 0.0f};
        view->addComponent<SphereTransform>();
        imageWidget("EndTurn", {0, 0, 200, 100});
        step();
    }

    // A drag along x in steps of `stepPixels`, ending with the finger lifted where it is.
    void dragBy(float stepPixels, int steps, Vector2 from = {600, 400}) {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            moveTo(from + Vector2{stepPixels * static_cast<float>(i), 0});
        }
        release(from + Vector2{stepPixels * static_cast<float>(steps), 0});
    }
    float azimuth() const { return control->angle.y; }

    engine::Camera* camera = nullptr;
    PlayerCameraControl* control = nullptr;
};

TEST_F(OrbitCamera, FindTargetangleYGivesTheNearestOf45PlusAMultipleOf90) {
    // From 100, 135 is 35 away and 45 is 55 away. From 181, 225 wins by 44 to 46. A start of 0
    // lies midway between -45 and 45 and goes up.
    const std::pair<float, float> cases[] = {{100, 135}, {80, 45},   {-10, -45}, {-100, -135},
                                             {181, 225}, {350, 315}, {45, 45},   {0, 45}};
    for (auto [from, nearest] : cases) {
        control->angle.y = from;
        EXPECT_FLOAT_EQ(control->FindTargetangleY(), nearest) << from;
    }
    // The call also brings baseAngle back into range: -315 plus a full turn is 45. The answer is
    // the same, as both bases describe the same set of snap angles.
    control->baseAngle = -315.0f;
    control->angle.y = 100.0f;
    EXPECT_FLOAT_EQ(control->FindTargetangleY(), 135.0f);
    EXPECT_FLOAT_EQ(control->baseAngle, 45.0f);
}

TEST_F(OrbitCamera, StartUpSwitchesOnSnapInertiaAndEasing) {
    EXPECT_EQ(PlayerCameraControl::instance.get(), control);
    EXPECT_TRUE(control->snap);
    EXPECT_TRUE(control->inertance);
    EXPECT_TRUE(control->snapEasyIn);
    // The record that places the camera is filled from the control's own distance during start-up.
    EXPECT_FLOAT_EQ(control->transformData.distance, 10.0f);
}

TEST_F(OrbitCamera, ADragTurnsAgainstTheFingerAndTheReleaseSettlesOnASnapAngle) {
    press({600, 400});
    moveTo({620, 400});
    // Each pixel turns the camera by 0.1 * 5, or half a degree, so 20 pixels to the right take 45
    // down to 35.
    EXPECT_FLOAT_EQ(azimuth(), 45.0f - 20.0f * 0.1f * 5.0f);
    EXPECT_TRUE(control->moved);
    moveTo({640, 400});
    release({640, 400});
    EXPECT_FALSE(control->moved);
    step(300);
    // The remainder has to be exactly zero: the easing must end by setting the snap angle itself,
    // not by stopping close to it.
    EXPECT_EQ(std::fmod(azimuth() - 45.0f, 90.0f), 0.0f) << azimuth();
}

TEST_F(OrbitCamera, SnapAngleFrom100EndsAtExactly135) {
    control->angle.y = 100.0f;
    // Runs the snap coroutine by itself, without touch or coasting, so the end angle depends on
    // the starting 100 alone.
    control->startRoutine(control->SnapAngle());
    step(300);
    EXPECT_EQ(azimuth(), 135.0f);
}

TEST_F(OrbitCamera, AReleaseAfterAStandstillStillSnaps) {
    press({600, 400});
    moveTo({700, 400});
    step();
    // 100 pixels have already turned the camera to -5. With no horizontal movement in the last
    // step there is no speed to coast with, and the release still has to start the snap.
    moveTo({700.0f, 401.0f}); // the last step moves the finger only vertically
    release({700, 401});
    step(300);
    // From -5 the nearest snap angle is -45, 40 degrees away, against 50 for the starting 45.
    EXPECT_FLOAT_EQ(azimuth(), 45.0f - 90.0f);
}

TEST_F(OrbitCamera, WithoutSnappingTheCameraCoastsAndStopsWhereverItEnds) {
    control->snap = false;
    press({600, 400});
    for (float x : {610.0f, 620.0f, 630.0f}) {
        moveTo({x, 400});
    }
    float atRelease = azimuth();
    // Three steps of 10 pixels turn 5 degrees each, from 45 to 30.
    EXPECT_FLOAT_EQ(atRelease, 45.0f - 3 * 10.0f * 0.1f * 5.0f);
    release({630, 400});
    step(120);
    float coasted = azimuth();
    // The coast goes on in the direction of the drag, towards smaller angles.
    EXPECT_LT(coasted, atRelease);
    step(10);
    // Ten more steps without any change show that the coast has ended and is not just slow.
    EXPECT_EQ(azimuth(), coasted);
    EXPECT_NE(std::fmod(coasted - 45.0f, 90.0f), 0.0f);
}

TEST_F(OrbitCamera, TouchesOnTheHudNeverTurnTheCameraAndDraggingOntoItReleases) {
    // The touch begins on the button and ends at x = 40, still on it, so no part of it may count
    // as a drag.
    dragBy(5.0f, 4, {20, 20});
    EXPECT_FLOAT_EQ(azimuth(), 45.0f);
    // Begins to the right of the button. 100 pixels to the left add 50 degrees, which gives 95.
    press({400, 50});
    moveTo({300, 50});
    EXPECT_FLOAT_EQ(azimuth(), 45.0f + 50.0f);
    moveTo({150, 50}); // onto the button: this step is not dragged, the drag so far is released
    EXPECT_FALSE(control->moved);
    EXPECT_GT(azimuth(), 95.0f) << "the release starts the coast at once";
    release({150, 50});
    step(300);
    // From 95 upwards 135 is nearer than 45, so the camera goes on to the next snap angle and does
    // not return to the start.
    EXPECT_FLOAT_EQ(azimuth(), 135.0f);
}

TEST_F(OrbitCamera, RotationSwitchedOffIgnoresTouches) {
    control->isRotate = false;
    dragBy(10.0f, 3);
    EXPECT_FLOAT_EQ(azimuth(), 45.0f);
}

TEST_F(OrbitCamera, TheWheelZoomsBetween30AndJustOver100Degrees) {
    camera->setFieldOfView(100.0f);
    runtime().input().mouseWheel(-1.0f);
    step();
    // A wheel notch changes the view by two degrees. At 100 a step is still allowed and taken in
    // full, so the view ends at 102, and from there the next notch does nothing.
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 102.0f);
    runtime().input().mouseWheel(-1.0f);
    step();
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 102.0f);
    camera->setFieldOfView(31.0f);
    runtime().input().mouseWheel(1.0f);
    step();
    // The lower end works the same way: 31 is above the limit, so the whole step to 29 is taken,
    // and then it stops.
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 29.0f);
    runtime().input().mouseWheel(1.0f);
    step();
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 29.0f);
}

TEST_F(OrbitCamera, TheTuningPanelFeedsItsSlidersAndTogglesIntoTheCamera) {
    auto* panel = GameObject::create("Tuning")->addComponent<CameraControlDebugUI>();
    panel->canvas = control;
    auto slider = [](float value) {
        auto* made = GameObject::createWith<engine::RectTransform>("Slider")->addComponent<engine::Slider>();
        // The maximum is raised before the value is set, so that 7.5 and 12 lie within the
        // slider's range.
        made->setMaxValue(20.0f);
        made->setValue(value);
        return made;
    };
    panel->rotateSpeed = slider(7.5f);
    panel->snapSpeed = slider(12.0f);
    panel->inertanceScale = slider(0.25f);
    panel->inertanceDamping = slider(0.75f);
    // Only the snap toggle is supplied. The inertia toggle stays unset, and the control must then
    // keep its own setting.
    panel->snap = GameObject::createWith<engine::RectTransform>("Snap")->addComponent<engine::Toggle>();
    panel->snap->setIsOn(false);
    panel->rotateSpeedText =
        GameObject::createWith<engine::RectTransform>("Label")->addComponent<engine::Text>();
    panel->inertanceScaleText =
        GameObject::createWith<engine::RectTransform>("Label")->addComponent<engine::Text>();
    step();
    EXPECT_FLOAT_EQ(control->rotateSpeed, 7.5f);
    // The panel's snapSpeed slider feeds the control's lerpT.
    EXPECT_FLOAT_EQ(control->lerpT, 12.0f);
    EXPECT_FLOAT_EQ(control->inertanceScale, 0.25f);
    EXPECT_FLOAT_EQ(control->inertanceDamping, 0.75f);
    EXPECT_FALSE(control->snap);
    EXPECT_TRUE(control->inertance);
    EXPECT_EQ(panel->rotateSpeedText->text(), "7.5");
    // The labels show the values without padding zeros, 7.5 and 0.25.
    EXPECT_EQ(panel->inertanceScaleText->text(), "0.25");
}

} // namespace
