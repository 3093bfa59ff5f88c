/*
 * Checks where the follow camera stands and looks in each mode of the Kelvane4 fight. In arrow
 * mode it keeps its place and merely turns to the striker's hip after death; in run mode it eases
 * towards a point two units up and two behind. The tests move or turn a striker that is held
 * still, step, and compare the camera's pose with that offset.
 */
#include "strike/StrikeFixture.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

class FollowCamera : public testing_support::Kelvane4Fight {
protected:
    Vector3 cameraAt() const { return camera->transform()->position(); }
    // The striker stands still, facing the enemies, so the camera's own movement shows.
    void holdTheStriker() {
        striker->StopRun();
        striker->StopSearchTarget();
    }
};

} // namespace

TEST_F(FollowCamera, InArrowModeItStaysStillUntilTheStrikerDiesThenWatchesItsHip) {
    startFight({.enemies = {{0, 0, 6}}, .arrowWay = 1});
    const Vector3 pose = cameraAt();
    const Quaternion facing = camera->transform()->rotation();
    striker->transform()->setPosition({3, 0, 2});
    runFor(1.0);
    EXPECT_EQ(cameraAt(), pose);
    EXPECT_TRUE(camera->transform()->rotation() == facing);

    striker->animState("died");
    EXPECT_EQ(camera->target.get(), striker->hipT.get());
    // Set on the engine directly, so the turn towards the hip runs at full speed.
    engine::Time::setTimeScale(1.0f);
    runFor(3.0);
    EXPECT_EQ(cameraAt(), pose);
    const Vector3 towardsHip = striker->hipT->position() - cameraAt();
    EXPECT_LT(Vector3::angle(camera->transform()->forward(), towardsHip), 2.0f);
}

TEST_F(FollowCamera, InTheRunModeItStartsBehindAndAboveTheStrikerAndEasesAfterIt) {
    startFight({.enemies = {{0, 0, 6}}, .arrowWay = 2});
    holdTheStriker();
    EXPECT_EQ(cameraAt(), Vector3(0, 2, -2));
    // It looks at a point one unit above the striker's feet, not at its origin.
    EXPECT_LT(Vector3::angle(camera->transform()->forward(), Vector3{0, 1, 0} - cameraAt()), 0.01f);
    striker->transform()->setPosition({0, 0, 1});
    step();
    // A frame at half speed moves it a hundred-twentieth of the way.
    EXPECT_NEAR(cameraAt().z, -2.0f + 1.0f / 120.0f, 1e-4f);
    runFor(0.3); // the run start still pending slows the fight; the camera eases on at full speed
    engine::Time::setTimeScale(1.0f);
    runFor(20.0);
    EXPECT_NEAR((cameraAt() - Vector3(0, 2, -1)).magnitude(), 0.0f, 1e-3f);
}

TEST_F(FollowCamera, PlacedForTheReplayItStaysWhereItWasPut) {
    startFight({.arrowWay = 2});
    // Placing it by hand also ends the following; otherwise run mode would pull it back towards
    // the striker.
    camera->setCameraTran({5, 5, 5}, Quaternion::euler(10, 20, 0));
    runFor(1.0);
    EXPECT_EQ(cameraAt(), Vector3(5, 5, 5));
    EXPECT_TRUE(camera->transform()->rotation() == Quaternion::euler(10, 20, 0));
}

TEST_F(FollowCamera, PlacingExactlyHoldsItOnTheOffsetPointEveryFrame) {
    startFight({.arrowWay = 2});
    holdTheStriker();
    // Without easing a single frame shows the final place: (2, 0, 3) plus the offset (0, 2, -2)
    // gives (2, 2, 1).
    camera->faseMove = true;
    striker->transform()->setPosition({2, 0, 3});
    step();
    EXPECT_EQ(cameraAt(), Vector3(2, 2, 1));
}

TEST_F(FollowCamera, WithTheWorldsAxesTurningTheStrikerDoesNotSwingTheCameraAround) {
    for (bool fixed : {true, false}) {
        startFight({.arrowWay = 2});
        holdTheStriker();
        camera->dirFixed = fixed;
        camera->faseMove = true;
        striker->transform()->setRotation(Quaternion::euler(0, 90, 0));
        step();
        // With fixed axes the offset stays (0, 2, -2). Otherwise it turns with the striker, and a
        // yaw of 90 degrees carries "behind" from -z to -x.
        EXPECT_EQ(cameraAt(), fixed ? Vector3(0, 2, -2) : Vector3(-2, 2, 0)) << fixed;
    }
}
