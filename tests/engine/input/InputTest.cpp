/*
 * Queues raw keys, mouse events and touches on the input system, steps a frame, and reads the
 * result through the static Input functions. Queued events become visible only in the next frame,
 * so each check needs a step() before it. The down and up queries hold for a single frame, while
 * the held state lasts until the release.
 */
#include "engine/input/Input.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

class Inputs : public testing_support::RuntimeFixture {
protected:
    InputSystem& input() { return runtime().input(); }
};

} // namespace

TEST_F(Inputs, AKeyIsDownForOneFrameThenHeldUntilReleased) {
    input().keyDown(KeyCode::Q);
    step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Q));
    EXPECT_TRUE(Input::getKey(KeyCode::Q));
    step();
    EXPECT_FALSE(Input::getKeyDown(KeyCode::Q));
    EXPECT_TRUE(Input::getKey(KeyCode::Q));
    input().keyUp(KeyCode::Q);
    step();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Q));
    EXPECT_FALSE(Input::getKey(KeyCode::Q));
}

TEST_F(Inputs, APressAndReleaseInOneInstantAreSeenInTwoFrames) {
    input().keyDown(KeyCode::Space);
    // Both events are queued for the same frame, but the release waits for the next one. Otherwise
    // code that polls once a frame could miss the press.
    input().keyUp(KeyCode::Space);
    step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::getKeyUp(KeyCode::Space));
    step();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Space));
}

TEST_F(Inputs, ATouchGoesThroughItsPhasesWithItsMovementPerFrame) {
    input().touchBegan(0, {100, 100});
    step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    input().touchMoved(0, {110, 100});
    input().touchMoved(0, {130, 90});
    step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    // The delta spans the whole frame: (130, 90) - (100, 100) = (30, -10), with both moves in it.
    EXPECT_TRUE(Input::getTouch(0).deltaPosition == Vector2(30, -10));
    step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::getTouch(0).deltaPosition == Vector2::zero());
    input().touchEnded(0, {130, 90});
    step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays listed for one frame and is then dropped.
    step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(Inputs, ATapWithinOneFrameBeginsThenEnds) {
    input().touchBegan(3, {5, 5});
    input().touchEnded(3, {5, 5});
    step();
    // getTouch() takes an index into the current touches, not a finger id: finger 3 is at index 0.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
}

TEST_F(Inputs, AxesReadKeysMouseMotionAndTheWheel) {
    input().keyDown(KeyCode::D);
    // Gives the mouse a known position first, so the next frame's motion is exactly (20, 5).
    input().mouseMoved({10, 0});
    step();
    input().mouseMoved({30, 5});
    input().mouseWheel(-1.0f);
    step();
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), 0.0f);
    // Motion is scaled by 0.1: 20 becomes 2.0 and 5 becomes 0.5.
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse Y"), 0.5f);
    EXPECT_LT(Input::getAxis("Mouse ScrollWheel"), 0.0f);
    // An unknown axis name reads as 0 instead of failing.
    EXPECT_FLOAT_EQ(Input::getAxis("NoSuchAxis"), 0.0f);
}

TEST_F(Inputs, Fire1FollowsTheLeftMouseButton) {
    input().mouseButton(0, true);
    step();
    EXPECT_TRUE(Input::getButtonDown("Fire1"));
    EXPECT_TRUE(Input::getMouseButton(0));
    step();
    EXPECT_FALSE(Input::getButtonDown("Fire1"));
    EXPECT_TRUE(Input::getButton("Fire1"));
}

TEST_F(Inputs, TheMouseIsPresentFromTheFrameOfItsFirstMoveAndTouchesDoNotMakeIt) {
    input().touchBegan(0, {40, 40});
    input().mouseButton(0, true);
    step();
    EXPECT_FALSE(Input::mousePresent());
    // A move to the origin counts too: the event matters, not the distance.
    input().mouseMoved({0, 0});
    EXPECT_FALSE(Input::mousePresent()); // queued until the frame's input step
    step();
    EXPECT_TRUE(Input::mousePresent());
    step();
    EXPECT_TRUE(Input::mousePresent());
}
