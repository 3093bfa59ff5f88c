/*
 * Drives a thrower by simulated touches and checks what a release leads to: the animation, the
 * stone, the effects, the bullet count and its event. A touch sets the aim and its release
 * triggers the throw clip, but the stone appears only when the clip reaches its Fire event some
 * frames later. The tests therefore step the runtime between a release and the checks on stones.
 */
#include "prototypes/throw/ThrowBullet_Player.h"

#include "prototypes/throw/GameProcessControl.h"
#include "ThrowerFixture.h"

using namespace throw_testing;

namespace {

class Thrower : public ThrowerFixture {
protected:
    void openWith(int bullets) {
        openThrowingLevel(bullets);
        // The counter joins after the level has started, so events raised during start-up are not
        // in its totals.
        counter = GameObject::create("Counter")->addComponent<EventCounter>();
        counter->listenToTheLevel();
    }

    EventCounter* counter = nullptr;
};

} // namespace

TEST_F(Thrower, EachReleasePlaysAThrowThatThrowsOneStoneFromTheThrowPoint) {
    openWith(2);
    EXPECT_EQ(GameProcessControl::Instance()->BulletLeft, 2) << "the level starts with the thrower's count";
    tapGround(0.0f, 8.0f);
    EXPECT_TRUE(traced(R"("event":"animator_trigger")"));
    EXPECT_TRUE(stonesInFlight().empty()) << "nothing leaves the hand before the clip's release moment";
    step(12);
    ASSERT_EQ(stonesInFlight().size(), 1u);
    EXPECT_EQ(GameProcessControl::Instance()->BulletLeft, 1);
    EXPECT_EQ(counter->decreases, 1);
    Bullet* stone = stonesInFlight().front();
    EXPECT_EQ(stone->trajectory, trajectory);
    EXPECT_EQ(copiesOf("Flash", trajectory->start), 1) << "the flash is shown at the throw point";
    EXPECT_EQ(copiesOf("Smoke", muzzle), 1) << "the smoke follows the muzzle";
    float angle = 0.0f;
    float along = Vector3::distance(stone->transform()->position(), trajectory->GetPathPoint(0.0f, angle));
    // The two StoneSpeed factors cancel and leave time * arcLength, so time is the fraction of the
    // path flown. The straight-line distance can be compared with it because a tap without a drag
    // gives a straight path.
    EXPECT_NEAR(along, StoneSpeed * static_cast<float>(stone->time) * trajectory->arcLength / StoneSpeed, 1e-3f);
}

TEST_F(Thrower, WithNoBulletsLeftTheThrowPlaysButNothingIsThrownShownOrCounted) {
    openWith(0);
    tapGround(0.0f, 8.0f);
    step(12);
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("throw"));
    EXPECT_TRUE(stonesInFlight().empty());
    EXPECT_EQ(copiesOf("Flash", trajectory->start), 0);
    EXPECT_EQ(copiesOf("Smoke", muzzle), 0);
    EXPECT_EQ(GameProcessControl::Instance()->BulletLeft, 0);
    EXPECT_EQ(counter->decreases, 0);
}

TEST_F(Thrower, AReleaseAfterATouchThatMissedThePlaneThrowsAlongThePreviousAim) {
    openWith(2);
    throwAt(4.0f, 8.0f);
    step(130); // the first stone's whole flight
    press({640.0f, 715.0f}); // the sky
    release();
    step(12);
    ASSERT_EQ(stonesInFlight().size(), 1u);
    Vector3 flying = stonesInFlight().front()->transform()->forward();
    EXPECT_NEAR(Vector3::angle(flying, trajectory->forward), 0.0f, 0.5f);
    // The first aim points from the origin to (4, 8), so its x is 4 / sqrt(80) = 0.447; an aim
    // reset to straight ahead would give 0.
    EXPECT_GT(flying.x, 0.3f) << "still towards the point aimed at first";
}

TEST_F(Thrower, TheTurnParameterIsTheSignedSidewaysOffsetOfTheAim) {
    openWith(1);
    const std::pair<float, float> cases[] = {{3.0f, 3.0f}, {-2.0f, -2.0f}, {0.0f, 0.0f}};
    for (auto [x, horizontal] : cases) {
        press(screenOfGround(x, 6.0f));
        EXPECT_NEAR(animator->getFloat("horizontal"), horizontal, 5e-3f) << "aim at x = " << x;
        release();
    }
    thrower->transform()->setEulerAngles({0.0f, 90.0f, 0.0f}); // now facing +x: its right is -z
    // The offset is taken along the thrower's own right, now (0, -1) in x and z, so (5, 2) gives
    // -2 and the 5 units ahead do not count.
    press(screenOfGround(5.0f, 2.0f));
    EXPECT_NEAR(animator->getFloat("horizontal"), -2.0f, 5e-3f);
}
