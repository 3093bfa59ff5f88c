/*
 * Holds simulated keys for a number of frames and checks where a keyboard-driven figure ends up,
 * which way it faces and which events it raises. Distances follow from a speed of 5 units a second
 * at 60 frames a second. Movement is relative to the main camera unless worldDirection is set.
 */
#include "camera/PlayerMove.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Vector3;

// Compares each component with a small tolerance, since positions are summed up over many frames.
void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A figure at the origin, watched by the main camera from the +x side.
class KeyboardMover : public testing_support::RuntimeFixture {
protected:
    KeyboardMover() {
        GameObject* view = GameObject::create("Main Camera");
        view->setTag("MainCamera");
        view->addComponent<engine::Camera>();
        view->transform()->setPosition({10.0f, 5.0f, 0.0f});
        mover = GameObject::create("Figure")->addComponent<PlayerMove>();
        // With no damping the figure turns at once, so the facing can be checked without waiting.
        // The test of the damped turn sets its own value.
        mover->rotationDamping = 0.0f;
        step();
    }
    // The key is down for exactly the given number of frames. The step after the release lets the
    // figure see the key go up and must add no distance.
    void hold(KeyCode key, int frames) {
        runtime().input().keyDown(key);
        step(frames);
        runtime().input().keyUp(key);
        step();
    }
    Vector3 position() const { return mover->transform()->position(); }

    PlayerMove* mover = nullptr;
};

// Counts how often an event reaches it; being a component, it can be registered as a listener on
// the mover's actions.
class Presses : public engine::Component {
public:
    void pressed() { ++count; }
    int count = 0;
};

TEST_F(KeyboardMover, ForwardMovesAwayFromTheCameraAndTurnsTheFigureThatWay) {
    hold(KeyCode::W, 30);
    // 30 frames are half a second, or 2.5 units. The camera stands at x = 10, so away from it is
    // -x; its height of 5 must not push the figure up or down.
    expectNear(position(), {-5.0f * 30.0f / 60.0f, 0.0f, 0.0f});
    expectNear(mover->transform()->forward(), {-1.0f, 0.0f, 0.0f});
}

TEST_F(KeyboardMover, WithWorldDirectionItMovesAlongTheWorldAxes) {
    mover->worldDirection = true;
    hold(KeyCode::D, 60);
    // 60 frames are one second, so 5 units along +x, wherever the camera stands.
    expectNear(position(), {5.0f, 0.0f, 0.0f});
}

TEST_F(KeyboardMover, TheTurnIsDampedSoOnePercentIsLeftAfterTheDampingTime) {
    mover->worldDirection = true;
    mover->rotatePlayer = true;
    // The damping time of half a second equals the 30 frames stepped below.
    mover->rotationDamping = 0.5f;
    runtime().input().keyDown(KeyCode::D);
    step(30);
    float left =
        engine::Quaternion::angle(mover->transform()->rotation(), engine::Quaternion::euler(0, 90, 0));
    // D asks for a turn of 90 degrees, and one percent of that is 0.9. The wide tolerance allows
    // for the turn being made in whole frames.
    EXPECT_NEAR(left, 0.9f, 0.1f);
}

TEST_F(KeyboardMover, SpaceAndReturnRaiseTheirEvents) {
    auto* space = GameObject::create("Listener")->addComponent<Presses>();
    auto* enter = GameObject::create("Listener")->addComponent<Presses>();
    mover->spaceAction.add(space, &Presses::pressed);
    mover->enterAction.add(enter, &Presses::pressed);
    // Space is held for three frames and still counts once: the event belongs to the press, not to
    // each frame the key is down.
    hold(KeyCode::Space, 3);
    hold(KeyCode::Return, 1);
    EXPECT_EQ(space->count, 1);
    EXPECT_EQ(enter->count, 1);
}

} // namespace
