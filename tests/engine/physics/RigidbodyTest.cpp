#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

class Bodies : public testing_support::RuntimeFixture {
protected:
    Bodies() {
        loadScene("S", [] {});
    }

    static Rigidbody* body(Vector3 position) {
        GameObject* object = GameObject::create("Body");
        object->transform()->setPosition(position);
        return object->addComponent<Rigidbody>();
    }

    // One second of game time: fifty fixed steps.
    void runOneSecond() { step(50, 0.02); }
};

// Sees the body's height in its own fixedUpdate, before the step's physics moves it.
class HeightProbe final : public Component {
public:
    std::vector<float> heights;
    void fixedUpdate() override { heights.push_back(transform()->position().y); }
};

} // namespace

TEST_F(Bodies, ABodyFallsUnderGravityInTheFixedSteps) {
    Rigidbody* falling = body({0, 10, 0});
    runOneSecond();
    constexpr float Dt = 0.02f;
    EXPECT_NEAR(falling->velocity().y, -9.81f, 1e-3f);
    // Semi-implicit Euler: the n-th step moves by n * g * dt * dt.
    EXPECT_NEAR(falling->transform()->position().y, 10.0f - 9.81f * Dt * Dt * (50.0f * 51.0f / 2.0f), 1e-3f);
}

TEST_F(Bodies, KinematicWeightlessAndDisabledBodiesKeepTheirCourse) {
    Rigidbody* kinematic = body({0, 0, 0});
    kinematic->setIsKinematic(true);
    kinematic->setVelocity({1, 0, 0});
    Rigidbody* floating = body({0, 0, 0});
    floating->setUseGravity(false);
    floating->setVelocity({0, 0, 2});
    Rigidbody* disabled = body({0, 5, 0});
    disabled->setEnabled(false);
    runOneSecond();
    EXPECT_TRUE(kinematic->transform()->position() == Vector3::zero());
    EXPECT_NEAR(floating->transform()->position().z, 2.0f, 1e-4f);
    EXPECT_TRUE(floating->velocity() == Vector3(0, 0, 2));
    EXPECT_TRUE(disabled->transform()->position() == Vector3(0, 5, 0));
}

TEST_F(Bodies, PhysicsMovesBodiesAfterTheStepsFixedUpdates) {
    Rigidbody* falling = body({0, 0, 0});
    HeightProbe* probe = falling->gameObject()->addComponent<HeightProbe>();
    Physics::setGravity({0, -1, 0});
    step(3, 0.02);
    // The probe starts after the first frame's step; each later step it sees the height that the
    // steps before left, not the one its own step makes.
    ASSERT_EQ(probe->heights.size(), 2u);
    EXPECT_NEAR(probe->heights[0], -0.0004f, 1e-7f);
    EXPECT_NEAR(probe->heights[1], -0.0012f, 1e-7f);
}

TEST_F(Bodies, SlowMotionSlowsTheFall) {
    Rigidbody* falling = body({0, 0, 0});
    Time::setTimeScale(0.5f);
    runOneSecond();
    EXPECT_NEAR(falling->velocity().y, -9.81f * 0.5f, 0.2f) << "half a second of game time fell";
}
