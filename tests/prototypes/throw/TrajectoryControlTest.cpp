/*
 * Checks how touches become an aim: a straight path after a tap, an arc of the same length after a
 * sideways drag, and no change after a touch that misses the plane. The tests send touches through
 * the fixture and read the result from the trajectory's fields, from GetPathPoint at times from 0
 * to 1 and from an event counter. SetUp opens the level before it adds the counter, because the
 * trajectory must exist to be listened to.
 */
#include "prototypes/throw/TrajectoryControl.h"

#include "engine/input/Gestures.h"
#include "prototypes/throw/GameProcessControl.h"
#include "ThrowFixture.h"

#include <cmath>

using namespace throw_testing;

namespace {

class Aiming : public ThrowFixture {
protected:
    void SetUp() override {
        openLevel();
        counter = GameObject::create("Counter")->addComponent<EventCounter>();
        counter->listenTo(*trajectory);
    }

    // Sums 400 chords between evenly spaced times, which falls slightly short of a true arc. Over
    // one full turn each chord spans 0.9 degrees and the sum loses about one part in 100,000, or
    // 0.0001 on a path of 10 units, well within the 0.01 that the tests allow.
    float pathLength() const {
        float length = 0.0f;
        float angle = 0.0f;
        Vector3 previous = trajectory->GetPathPoint(0.0f, angle);
        for (int i = 1; i <= 400; ++i) {
            Vector3 next = trajectory->GetPathPoint(static_cast<float>(i) / 400.0f, angle);
            length += Vector3::distance(previous, next);
            previous = next;
        }
        return length;
    }

    EventCounter* counter = nullptr;
};

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace

TEST_F(Aiming, ATouchAndReleaseWithoutDragAimStraightAtTheTouchedPoint) {
    press(screenOfGround(3.0f, 4.0f));
    expectNear(trajectory->target->position(), {3.0f, ThrowHeight, 4.0f}, 2e-3f);
    // The point (3, 4) lies 5 units from the origin, so the aim is (3 / 5, 4 / 5).
    expectNear(trajectory->forward, {0.6f, 0.0f, 0.8f});
    // The throw point leads by 0.9 units along the aim.
    expectNear(trajectory->start->position(), {0.54f, ThrowHeight, 0.72f});
    float angle = 0.0f;
    expectNear(trajectory->GetPathPoint(0.0f, angle), trajectory->start->position());
    // The path runs on past the touched point to 10 units from the throw point: 0.54 + 10 * 0.6 =
    // 6.54 and 0.72 + 10 * 0.8 = 8.72.
    expectNear(trajectory->GetPathPoint(1.0f, angle), {6.54f, ThrowHeight, 8.72f}, 2e-3f);
    EXPECT_NEAR(angle, 36.87f, 0.05f) << "the heading of (0.6, 0.8), from +z towards +x";
    release();
    EXPECT_FALSE(trajectory->moveOut);
    EXPECT_EQ(counter->touchStarts, 1);
    EXPECT_EQ(counter->swipes, 0);
    EXPECT_EQ(counter->swipeEnds, 1);

    tapGround(-3.0f, 4.0f);
    trajectory->GetPathPoint(0.5f, angle);
    EXPECT_NEAR(angle, 360.0f - 36.87f, 0.05f) << "aims to the left read as headings past 180";
}

TEST_F(Aiming, OnlyASidewaysDragBeyondTheThresholdBendsThePath) {
    press(screenOfGround(0.0f, 6.0f));
    // Setting rightV2 and move by hand keeps the conversion from pixels out of the check. Just the
    // size of the part along rightV2 counts: (0, 5) gives 0, both signs bend alike, and 0.012
    // itself is not yet beyond the threshold.
    trajectory->rightV2 = {1.0f, 0.0f};
    const std::pair<Vector2, bool> cases[] = {
        {{0.0119f, 0.0f}, false}, {{0.012f, 0.0f}, false}, {{0.0121f, 0.0f}, true},
        {{-0.012f, 0.0f}, false}, {{-0.0121f, 0.0f}, true}, {{0.0f, 5.0f}, false},
    };
    for (const auto& [move, bends] : cases) {
        trajectory->move = move;
        EXPECT_EQ(trajectory->MoveDistanceGreaterThan(trajectory->moveThreshold), bends) << move.x << ", " << move.y;
    }
}

TEST_F(Aiming, ADragCurlsThePathToItsSideAndKeepsItsLength) {
    for (float side : {1.0f, -1.0f}) {
        press(screenOfGround(0.0f, 6.0f));
        // A drag of 60 pixels is 60 / 1280 * 5 = 0.234 units, far over the threshold of about
        // 0.012.
        moveBy({side * 60.0f, 0.0f});
        ASSERT_TRUE(trajectory->moveOut);
        EXPECT_GT(counter->swipes, 0);
        float angle = 0.0f;
        Vector3 start = trajectory->GetPathPoint(0.0f, angle);
        expectNear(start, trajectory->start->position());
        EXPECT_NEAR(std::fmod(angle + 360.0f, 360.0f), 0.0f, 0.05f) << "the arc leaves along the aim";
        Vector3 end = trajectory->GetPathPoint(1.0f, angle);
        EXPECT_GT(side * (end.x - start.x), 2.0f) << "the path curls to the side of the drag";
        EXPECT_NEAR(end.y, ThrowHeight, 1e-5f);
        EXPECT_NEAR(pathLength(), trajectory->arcLength, 0.01f);
        moveBy({-side * 60.0f, 0.0f});
        EXPECT_FALSE(trajectory->moveOut) << "dragging back straightens it again";
        release();
    }
}

TEST_F(Aiming, AFarSidewaysDragWrapsTheArcPastAFullTurn) {
    press(screenOfGround(0.0f, 6.0f));
    moveBy({300.0f, 0.0f}); // a sideways drag of 300 / 1280 * 5 units
    ASSERT_TRUE(trajectory->moveOut);
    const RoundCurve& curve = trajectory->curve;
    // A path of 10 units that sweeps more than a full turn needs a radius below 10 / (2 * pi) =
    // 1.59.
    EXPECT_GT(curve.arc, 360.0f);
    EXPECT_NEAR(pathLength(), trajectory->arcLength, 0.01f) << "the arc length stays, the sweep grows";
    float angle = 0.0f;
    Vector3 start = trajectory->GetPathPoint(0.0f, angle);
    // The sweep grows evenly with time, so it completes one turn at 360 / arc; an arc of 450
    // degrees would get there at 0.8.
    Vector3 fullTurn = trajectory->GetPathPoint(360.0f / curve.arc, angle);
    expectNear(fullTurn, start, 1e-3f);
    for (float time : {0.25f, 0.6f, 0.9f}) {
        Vector3 point = trajectory->GetPathPoint(time, angle);
        // The curve is flat, and the y of its centre holds the world z.
        EXPECT_NEAR(Vector2::distance({point.x, point.z}, curve.center), curve.radius, 1e-3f);
    }
}

TEST_F(Aiming, ATouchThatMissesThePlaneKeepsTheAimAndItsReleaseStillEndsIt) {
    tapGround(2.0f, 5.0f);
    Vector3 aimed = trajectory->target->position();
    Vector3 forward = trajectory->forward;
    press({640.0f, 715.0f}); // the sky, above the horizon
    EXPECT_EQ(counter->touchStarts, 1) << "no touch start is raised for a miss";
    expectNear(trajectory->target->position(), aimed);
    expectNear(trajectory->forward, forward);
    release();
    EXPECT_EQ(counter->swipeEnds, 2);
}

TEST_F(Aiming, TheEndOfTheLevelAndTheControlsDestructionStopTheTouches) {
    // This count comes from touchStart but is compared with touchUp as well further down, which
    // relies on both events having equally many listeners in this level.
    std::size_t before = engine::Gestures::touchStart().handlerCount();
    GameProcessControl::Instance()->Fail();
    tapGround(2.0f, 5.0f);
    EXPECT_EQ(counter->touchStarts, 0);
    EXPECT_EQ(counter->swipeEnds, 0);
    EXPECT_EQ(engine::Gestures::touchStart().handlerCount(), before - 1);

    auto* second = GameObject::create("Second")->addComponent<TrajectoryControl>();
    // The second control borrows the first one's objects. They are not part of its own game
    // object, so destroying it leaves them in place.
    second->target = trajectory->target;
    second->start = trajectory->start;
    second->plane = trajectory->plane;
    second->cameraDir = trajectory->cameraDir;
    step();
    EXPECT_EQ(engine::Gestures::touchUp().handlerCount(), before);
    std::size_t winListeners = GameProcessControl::Instance()->GameLogic_Win.handlerCount();
    engine::destroy(second->gameObject());
    step();
    EXPECT_EQ(engine::Gestures::touchUp().handlerCount(), before - 1) << "a destroyed control hears no touches";
    EXPECT_EQ(GameProcessControl::Instance()->GameLogic_Win.handlerCount(), winListeners - 1);
}
