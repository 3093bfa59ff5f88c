/*
 * Moves the main camera between fixed stations by swipes and tilts it with the right mouse button.
 * The stations are position and angle pairs, v1 with r1 and so on, and the name of the loaded
 * scene decides their values. Each test builds a scene, which leaves the camera on the first
 * station, then sends input and steps until the travel is over.
 */
#include "camera/SceneRotation.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector3;

// A board scene whose main camera rests at the first station.
class StationCamera : public testing_support::RuntimeFixture {
protected:
    // The objects are created inside the scene's builder so that SceneRotation starts in the named
    // scene. The step comes before the camera is placed because v1 and r1 have their values for
    // this scene only after start-up.
    void build(const std::string& scene) {
        loadScene(scene, [this] {
            GameObject* view = GameObject::create("Main Camera");
            view->setTag("MainCamera");
            camera = view->addComponent<engine::Camera>();
            rotation = GameObject::create("SceneRotation")->addComponent<SceneRotation>();
            rotation->isRotate = true;
        });
        step();
        camera->transform()->setPosition(rotation->v1);
        camera->transform()->setEulerAngles(rotation->r1);
    }
    // Began, moved and ended each get a frame of their own, so the component sees a complete
    // gesture. A negative dx is a swipe to the left.
    void swipe(float dx) {
        runtime().input().touchBegan(0, {600, 300});
        step();
        runtime().input().touchMoved(0, {600 + dx, 300});
        step();
        runtime().input().touchEnded(0, {600 + dx, 300});
        step();
    }
    Vector3 cameraPosition() const { return camera->transform()->position(); }

    engine::Camera* camera = nullptr;
    SceneRotation* rotation = nullptr;
};

TEST_F(StationCamera, TheSecondLevelPlacesItsStationsWiderAndLower) {
    build("Level_2");
    // The wider view and the faster touch speed of 5 belong to this scene; any other scene in
    // these tests that checks them keeps 60 and 3.
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 68.0f);
    EXPECT_EQ(rotation->v3, Vector3(-5.0f, 7.41f, 5.0f));
    EXPECT_EQ(rotation->r2, Vector3(50.0f, -135.0f, 0.0f));
    EXPECT_FLOAT_EQ(rotation->rotateSpeedTouch, 5.0f);
}

TEST_F(StationCamera, OtherScenesKeepTheConstructorStations) {
    build("CameraDemo");
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
    EXPECT_EQ(rotation->v1, Vector3(3.75f, 7.46f, -3.75f));
    EXPECT_FLOAT_EQ(rotation->rotateSpeedTouch, 3.0f);
}

TEST_F(StationCamera, ASwipeToTheLeftTravelsToTheNextStationAndLandsExactlyOnIt) {
    build("Level_1");
    swipe(-40.0f);
    // isDot is true while the camera is travelling.
    EXPECT_TRUE(rotation->isDot);
    // Had this second swipe been accepted, the camera would not come to rest at v2 below.
    swipe(-40.0f); // ignored while moving
    step(400);
    EXPECT_FALSE(rotation->isDot);
    // Compared exactly, without tolerance. A swipe finds its starting station from the camera's
    // position, so a landing slightly off would leave the next swipe without effect.
    EXPECT_EQ(cameraPosition(), rotation->v2);
    EXPECT_EQ(camera->transform()->rotation(), engine::Quaternion::euler(rotation->r2));
    // A swipe to the right goes back to the previous station.
    swipe(40.0f);
    step(400);
    EXPECT_EQ(cameraPosition(), rotation->v1);
}

TEST_F(StationCamera, ASwipeAwayFromEveryStationDoesNothing) {
    build("Level_1");
    // A hundredth of a unit is already too far from v1 to count as being at that station, so there
    // is no next one to travel to.
    camera->transform()->setPosition(rotation->v1 + Vector3{0.01f, 0.0f, 0.0f});
    swipe(-40.0f);
    step(60);
    EXPECT_FALSE(rotation->isDot);
    EXPECT_EQ(cameraPosition(), rotation->v1 + Vector3(0.01f, 0.0f, 0.0f));
}

TEST_F(StationCamera, TheRightMouseButtonTiltsTheCamera) {
    build("Level_1");
    // The pointer is placed a frame before the button goes down, so the jump to (100, 100) does
    // not tilt the camera.
    runtime().input().mouseMoved({100, 100});
    step();
    runtime().input().mouseButton(1, true);
    step();
    runtime().input().mouseMoved({100, 120});
    step();
    // 20 pixels upwards count as 2 units of mouse movement, times 5 gives 10 degrees on top of the
    // station's 57. The heading stays at 315, which is -45.
    EXPECT_NEAR(camera->transform()->eulerAngles().x, 57.0f + 2.0f * 5.0f, 1e-3f);
    EXPECT_NEAR(camera->transform()->eulerAngles().y, 315.0f, 1e-3f);
}

} // namespace
