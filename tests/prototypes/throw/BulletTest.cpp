/*
 * Throws a stone through the level and follows it frame by frame to its end. SetUp() fixes the
 * speed and starts counting level events, throwStraight() taps and waits for the stone, and the
 * tests then step the flight themselves. The stone takes its place from the shared trajectory by
 * its `time`, and its end can fail the level, which the counter records.
 */
#include "prototypes/throw/Bullet.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "prototypes/throw/GameProcessControl.h"
#include "prototypes/throw/RayCaster.h"
#include "ThrowerFixture.h"

using namespace throw_testing;

namespace {

// Frames of 1/64 s with the stone's speed equal to the path length: the path parameter grows by
// exactly 1/64 a frame, so the path's end and the stone's end fall on known frames.
constexpr double ExactFrame = 1.0 / 64.0;

class Flight : public ThrowerFixture {
protected:
    void SetUp() override {
        openThrowingLevel(1);
        // Set before the throw, so the thrown stone has it. 1/64 is a power of two and adds up
        // without rounding: 64 frames give exactly 1, which the equality check on `time` relies
        // on.
        thrower->bullet->speed = trajectory->arcLength;
        counter = GameObject::create("Counter")->addComponent<EventCounter>();
        counter->listenToTheLevel();
    }

    // Throws straight along +z and returns the stone once it has left the hand.
    Bullet* throwStraight() {
        tapGround(0.0f, 8.0f);
        // Gives up after 30 frames and then returns null, so callers must check the result.
        for (int i = 0; i < 30 && stonesInFlight().empty(); ++i) {
            step(1, ExactFrame);
        }
        return stonesInFlight().empty() ? nullptr : stonesInFlight().front();
    }

    EventCounter* counter = nullptr;
};

} // namespace

TEST_F(Flight, AStoneFollowsThePathToItsEndThenFliesStraightOnUntilTwoPathLengths) {
    // A Ref rather than a plain pointer, because it turns false when the stone is destroyed.
    engine::Ref<Bullet> stone = throwStraight();
    ASSERT_TRUE(stone);
    float angle = 0.0f;
    Vector3 pathStart = trajectory->GetPathPoint(0.0f, angle);
    while (stone->time < 1.0f) {
        step(1, ExactFrame);
    }
    EXPECT_EQ(stone->time, 1.0f);
    EXPECT_NEAR(stone->transform()->position().z, pathStart.z + 10.0f, 1e-3f)
        << "at time 1 the stone moves straight on from its last point of the path";
    while (stone->time < 2.0f) {
        step(1, ExactFrame);
    }
    ASSERT_TRUE(stone) << "at exactly two path lengths it still flies";
    EXPECT_NEAR(stone->transform()->position().z, pathStart.z + 20.0f, 1e-3f);
    EXPECT_EQ(counter->fails, 0);
    step(1, ExactFrame);
    EXPECT_FALSE(stone) << "one frame past its life it is gone";
    EXPECT_EQ(counter->fails, 1) << "its end decides the level: a target stands and no bullet is left";
}

TEST_F(Flight, AStoneInFlightFollowsTheAimAsTheFingerBendsIt) {
    GameProcessControl::Instance()->SetBulletLeft(2);
    engine::Ref<Bullet> stone = throwStraight();
    ASSERT_TRUE(stone);
    step(10, ExactFrame);
    press(screenOfGround(0.0f, 8.0f));
    moveBy({120.0f, 0.0f});
    step(1, ExactFrame);
    float angle = 0.0f;
    Vector3 expected = trajectory->GetPathPoint(stone->time, angle);
    // Compared with the path as it is bent now, not as it was at the throw.
    EXPECT_NEAR(Vector3::distance(stone->transform()->position(), expected), 0.0f, 1e-4f);
    EXPECT_GT(stone->transform()->position().x, 0.05f) << "the re-aimed path bends to the right";
    EXPECT_NEAR(stone->transform()->eulerAngles().y, angle, 0.01f);
}

TEST_F(Flight, AStoneStoppedByAWallEndsAtOnceAndItsEndDecidesTheLevel) {
    auto* caster = thrower->bullet->gameObject()->addComponent<RayCaster>();
    // A ray would pass the wall, since it tests the ragdoll layer alone.
    caster->castType = CastType::Sphere;
    caster->radius = 0.1f;
    GameObject* wall = GameObject::create("Wall");
    wall->transform()->setPosition({0.0f, ThrowHeight, 6.0f});
    wall->setLayer(engine::LayerMask::nameToLayer("Enviroment"));
    // Half the depth of 0.5 puts the near face at z = 5.75, so the sphere of radius 0.1 touches it
    // with its centre at 5.65.
    wall->addComponent<engine::BoxCollider>()->setSize({4.0f, 2.0f, 0.5f});
    engine::Ref<Bullet> stone = throwStraight();
    ASSERT_TRUE(stone);
    // The reference is tested first, as the stone may vanish during a step.
    while (stone && stone->time < 1.0f) {
        step(1, ExactFrame);
    }
    EXPECT_FALSE(stone) << "stopped by the wall before the path's end";
    EXPECT_EQ(counter->fails, 1);
}
