#include "engine/anim/Animator.h"
#include "engine/anim/RagdollUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

// Walks its object along a fixed velocity, as a run or a tween would.
class Walker : public Component {
public:
    Vector3 velocity;
    void update() override { transform()->translate(velocity * Time::deltaTime(), Space::World); }
};

class Ragdolls : public testing_support::RuntimeFixture {
protected:
    Ragdolls() {
        loadScene("Arena", [this] {
            body = GameObject::create("Enemy");
            head = GameObject::create("Head")->transform();
            head->setParent(body->transform());
            head->setLocalPosition({0, 1.8f, 0});
            auto controller = std::make_shared<AnimatorController>();
            controller->addState({.name = "idle", .length = 1.0f, .loop = true});
            animator = body->addComponent<Animator>();
            animator->setController(controller);
            walker = body->addComponent<Walker>();
            ragdoll = body->addComponent<RagdollUtility>();
        });
    }

    float animatorTime() const { return animator->getCurrentAnimatorStateInfo(0).normalizedTime; }

    GameObject* body = nullptr;
    Transform* head = nullptr;
    Animator* animator = nullptr;
    Walker* walker = nullptr;
    RagdollUtility* ragdoll = nullptr;
};

} // namespace

TEST_F(Ragdolls, SwitchedOnTheBodyStopsAnimatingDropsAndLiesBackwardsOnTheFloor) {
    body->transform()->setPosition({0, 1, 0});
    step(2);
    ragdoll->enableRagdoll();
    EXPECT_TRUE(ragdoll->isRagdollOn());
    float frozen = animatorTime();
    step(180);
    EXPECT_FLOAT_EQ(animatorTime(), frozen);
    EXPECT_NEAR(body->transform()->position().y, 0.0f, 1e-6f);
    EXPECT_NEAR(head->position().y, 0.0f, 1e-3f) << "the body lies flat";
    EXPECT_NEAR(head->position().z, -1.8f, 1e-3f) << "it fell backwards, away from its facing";

    ragdoll->disableRagdoll();
    EXPECT_FALSE(ragdoll->isRagdollOn());
    EXPECT_TRUE(head->position() == Vector3(0, 1.8f, 0)) << "it stands up where it lies";
    step();
    EXPECT_GT(animatorTime(), frozen) << "the animator drives again";
}

TEST_F(Ragdolls, ACarriedOverVelocitySteersTheFallAndSlidesTheBodyOn) {
    walker->velocity = {2, 0, 0};
    step(10);
    walker->setEnabled(false);
    float startX = body->transform()->position().x;
    ragdoll->enableRagdoll();
    step(120);
    Vector3 lying = body->transform()->position();
    EXPECT_GT(lying.x, startX + 0.1f) << "it slid on along its motion";
    EXPECT_NEAR(head->position().x, lying.x + 1.8f, 1e-3f) << "it fell the way it was going";

    ragdoll->disableRagdoll();
    ragdoll->setCarryOverVelocity(false);
    walker->setEnabled(true);
    step(10);
    walker->setEnabled(false);
    startX = body->transform()->position().x;
    ragdoll->enableRagdoll();
    step(120);
    EXPECT_FLOAT_EQ(body->transform()->position().x, startX);
    EXPECT_NEAR(head->position().z, -1.8f, 1e-3f);
}

TEST_F(Ragdolls, SwitchingOffKeepsAPoseSomethingElseSetMeanwhile) {
    ragdoll->enableRagdoll();
    step(60);
    Quaternion startPose = Quaternion::euler(0, 45, 0);
    body->transform()->setRotation(startPose);
    ragdoll->disableRagdoll();
    EXPECT_TRUE(body->transform()->rotation() == startPose);
}
