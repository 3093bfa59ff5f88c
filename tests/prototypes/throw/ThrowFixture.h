/*
 * Builds a small throwing level in code and turns world points into touches, so that tests can aim
 * at places on the ground. openLevel loads the built scene as Throw and steps once so that the
 * controls start. After that press, moveBy and release each send one touch event and step, sharing
 * finger as the position of the single simulated touch. EventCounter is a component that tests
 * attach to the trajectory's or the level's events to see what was raised.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "prototypes/throw/AimLineControl.h"
#include "prototypes/throw/GameProcessControl.h"
#include "prototypes/throw/TrajectoryControl.h"
#include "support/RuntimeFixture.h"

#include <functional>

namespace throw_testing {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Counts how often each of a few argument-free events was raised.
class EventCounter : public engine::Component {
public:
    int touchStarts = 0;
    int swipes = 0;
    int swipeEnds = 0;
    int wins = 0;
    int fails = 0;
    int refreshes = 0;
    int decreases = 0;

    void onTouchStart() { ++touchStarts; }
    void onSwipe() { ++swipes; }
    void onSwipeEnd() { ++swipeEnds; }
    void onWin() { ++wins; }
    void onFail() { ++fails; }
    void onRefresh() { ++refreshes; }
    void onDecrease() { ++decreases; }

    // Events raised before this call are not counted, so it belongs before the touches under test.
    void listenTo(TrajectoryControl& trajectory) {
        trajectory.On_TouchStart.add(this, &EventCounter::onTouchStart);
        trajectory.On_Swipe.add(this, &EventCounter::onSwipe);
        trajectory.On_SwipeEnd.add(this, &EventCounter::onSwipeEnd);
    }
    void listenToTheLevel() {
        GameProcessControl* level = GameProcessControl::Instance();
        level->GameLogic_Win.add(this, &EventCounter::onWin);
        level->GameLogic_Fail.add(this, &EventCounter::onFail);
        level->GameLogic_RefreshBullet.add(this, &EventCounter::onRefresh);
        level->GameLogic_BulletDecreas.add(this, &EventCounter::onDecrease);
    }
};

// A camera behind and above the origin looking along +z, the invisible aim plane and an aim
// control whose throw point stands `ThrowHeight` above the origin, with a finger to touch with.
// The scene also holds whatever `more` builds.
class ThrowFixture : public testing_support::RuntimeFixture {
protected:
    static constexpr float ThrowHeight = 1.0f;

    void openLevel(const std::function<void()>& more = {}) {
        // The builder holds its own copy of more because it may run after openLevel has returned,
        // as when a restart reloads Throw. Such a run also points the fixture's members at the new
        // objects.
        loadScene("Throw", [this, more] {
            buildCamera();
            buildAim();
            // Calling an empty std::function throws, and the default argument is an empty one.
            if (more) {
                more();
            }
        });
        step(); // start-up steps: the aim control registers its touches
    }

    // This needs the main camera, so it can be used only once the scene has been built. The depth
    // is dropped, since a touch has just x and y.
    Vector2 screenOf(Vector3 world) const { return engine::Camera::main()->worldToScreenPoint(world).xy(); }
    // A point of the aim plane, at the throw height.
    Vector2 screenOfGround(float x, float z) const { return screenOf({x, ThrowHeight, z}); }

    void press(Vector2 at) {
        finger = at;
        runtime().input().touchBegan(0, at);
        step();
    }
    void moveBy(Vector2 pixels) {
        // Moves add up from the last position, so +60 and then -60 pixels in x bring the finger
        // back to where it was pressed and undo the drag.
        finger = finger + pixels;
        runtime().input().touchMoved(0, finger);
        step();
    }
    void release() {
        // The touch ends where the finger last was, so a release adds no movement of its own.
        runtime().input().touchEnded(0, finger);
        step();
    }
    void tapGround(float x, float z) {
        press(screenOfGround(x, z));
        release();
    }

    TrajectoryControl* trajectory = nullptr;
    AimLineControl* aimLine = nullptr;
    GameObject* aimObject = nullptr;
    Vector2 finger;

private:
    void buildCamera() {
        GameObject* view = GameObject::create("Main Camera");
        view->setTag("MainCamera");
        view->transform()->setPosition({0.0f, 6.0f, -6.0f});
        view->transform()->lookAt(Vector3{0.0f, 1.0f, 6.0f});
        view->addComponent<engine::Camera>();
    }

    void buildAim() {
        aimObject = GameObject::create("Trajectory");
        GameObject* start = GameObject::create("ThrowPoint");
        start->transform()->setParent(aimObject->transform(), false);
        start->transform()->setLocalPosition({0.0f, ThrowHeight, 0.0f});
        GameObject* plane = GameObject::create("AimPlane");
        auto* surface = plane->addComponent<engine::BoxCollider>();
        surface->setSize({200.0f, 0.02f, 200.0f});
        // A thickness of 0.02 around a centre at -0.01 spans -0.02 to 0, so the top face is level
        // with the plane's own transform.
        surface->setCenter({0.0f, -0.01f, 0.0f}); // its top at the throw height: level throws
        GameObject* line = GameObject::create("AimLine");
        for (int i = 0; i < 4; ++i) {
            GameObject::create("Marker")->transform()->setParent(line->transform(), false);
        }
        line->setActive(false);
        trajectory = aimObject->addComponent<TrajectoryControl>();
        // These references are set after the component is added but before the step in openLevel,
        // during which the control starts up.
        trajectory->start = start->transform();
        trajectory->target = GameObject::create("AimTarget")->transform();
        trajectory->plane = plane->transform();
        trajectory->cameraDir = GameObject::create("CameraDir")->transform();
        aimLine = aimObject->addComponent<AimLineControl>();
        aimLine->aimLine = line;
    }
};

} // namespace throw_testing
