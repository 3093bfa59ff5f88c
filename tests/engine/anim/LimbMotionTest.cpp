/*
 * Checks the velocities LimbMotion derives from recorded limb poses against ones worked out from
 * the transforms themselves. The fixture stands a human figure on a stage and finds its limbs; a
 * test records a frame, changes the figure or its hierarchy, records again and compares
 * velocities() with the change in world position over the frame's time. The last argument of
 * record says whether the frame follows on from the one recorded before it, so a sequence starts
 * with false.
 */
#include "engine/anim/LimbMotion.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "support/HumanFigure.h"
#include "support/RuntimeFixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float Seconds = 0.02f;
constexpr int ArmL = static_cast<int>(Limb::UpperArmL);
constexpr int ForearmL = static_cast<int>(Limb::LowerArmL);

// A figure on a turned, scaled stage, as fighters stand in a level, and its limbs.
class LimbMotions : public testing_support::RuntimeFixture {
protected:
    LimbMotions() {
        loadScene("S", [this] {
            stage = GameObject::create("Stage")->transform();
            stage->setPosition({2, 0, -1});
            stage->setRotation(Quaternion::euler(0, 30, 0));
            // The figure keeps its local pose when it joins the stage below and so takes on this
            // scale: a local step of 0.05 covers 0.075 in the world, and a mix-up of local and
            // world poses would show.
            stage->setLocalScale({1.5f, 1.5f, 1.5f});
            figure = testing_support::buildHumanFigure("Figure")->transform();
            figure->setParent(stage, false);
        });
        limbs = findLimbs(*figure, HumanBones{});
    }

    // Moves the figure along, turns the stage and bends the left arm, as a frame of play does.
    void move() {
        figure->setLocalPosition(figure->localPosition() + Vector3{0.05f, 0.0f, 0.02f});
        stage->setRotation(stage->rotation() * Quaternion::euler(0, 2, 0));
        Transform& arm = *limbs[ArmL];
        arm.setLocalRotation(arm.localRotation() * Quaternion::euler(10, 0, 5));
    }

    std::array<Vector3, LimbCount> positions() const {
        std::array<Vector3, LimbCount> at{};
        for (int i = 0; i < LimbCount; ++i) {
            at[i] = limbs[i]->position();
        }
        return at;
    }

    Transform* stage = nullptr;
    Transform* figure = nullptr;
    std::array<Transform*, LimbCount> limbs{};
};

} // namespace

// The world poses come from the recorded local poses: they must be the very ones the transforms
// give, or a fall would start differently from one that read them every frame.
TEST_F(LimbMotions, AreTheMotionsOfTheLimbsWorldPosesToTheLastBit) {
    LimbMotion motion;
    motion.record(limbs, Seconds, false);
    const std::array<Vector3, LimbCount> before = positions();
    const Quaternion armBefore = limbs[ArmL]->rotation();
    move();
    motion.record(limbs, Seconds, true);
    const std::array<Vector3, LimbCount> after = positions();

    const std::array<LimbMotion::Velocity, LimbCount> velocities = motion.velocities();
    for (int i = 0; i < LimbCount; ++i) {
        SCOPED_TRACE(HumanBones{}.names[i]);
        EXPECT_TRUE(velocities[i].linear == (after[i] - before[i]) / Seconds);
    }
    // Two degrees in 0.02 seconds are 100 degrees, or about 1.75 radians, a second. The pelvis
    // gets no turn of its own in move(), so it shows the stage's alone.
    EXPECT_NEAR(velocities[static_cast<int>(Limb::Pelvis)].angular.y, 2.0f * Mathf::Deg2Rad / Seconds, 1e-2f)
        << "the stage's turn";
    // World rotations are compared, so this angle holds the stage's turn as well as the arm's
    // bend. The forearm's local rotation stays as it was.
    const float armTurn = Quaternion::angle(armBefore, limbs[ArmL]->rotation()) * Mathf::Deg2Rad / Seconds;
    EXPECT_NEAR(velocities[ArmL].angular.magnitude(), armTurn, 1e-1f);
    EXPECT_NEAR(velocities[ForearmL].angular.magnitude(), armTurn, 1e-1f) << "the forearm turns with the arm";
}

TEST_F(LimbMotions, KeepTheLatestFrameThatMovedAndStartAtRest) {
    LimbMotion motion;
    motion.record(limbs, Seconds, false);
    EXPECT_TRUE(motion.velocities()[0].linear == Vector3::zero()) << "nothing moved yet";
    move();
    motion.record(limbs, Seconds, true);
    const Vector3 moving = motion.velocities()[0].linear;
    EXPECT_GT(moving.magnitude(), 0.0f);

    move();
    // Zero seconds leave nothing to divide by, so the last velocity has to stay although the
    // figure was moved.
    motion.record(limbs, 0.0f, true);
    EXPECT_TRUE(motion.velocities()[0].linear == moving) << "a paused frame moves nothing";
    move();
    motion.record(limbs, Seconds, false);
    EXPECT_TRUE(motion.velocities()[0].linear == moving)
        << "a frame after a pause in the recording has no motion";

    // The previous call took in the poses although it gave no motion; otherwise the moves above
    // would show up now as speed. With no move since then, this frame replaces the kept velocity
    // with zero.
    limbs[ForearmL] = nullptr;
    motion.record(limbs, Seconds, true);
    EXPECT_TRUE(motion.velocities()[ForearmL].linear == Vector3::zero()) << "a missing limb";
    EXPECT_TRUE(motion.velocities()[0].linear == Vector3::zero()) << "the figure stood still this frame";
}

// A frame reads the chain of transforms above the limbs as it is then, not as it was.
TEST_F(LimbMotions, FollowTheFigureIntoAnotherHierarchyBetweenFrames) {
    struct Case {
        const char* change;
        std::function<void(Transform& figure, Transform& stage, Transform& other)> make;
    };
    const Case cases[] = {
        {"moved onto another stage",
         [](Transform& f, Transform&, Transform& other) { f.setParent(&other, false); }},
        {"its stage placed on another",
         [](Transform&, Transform& s, Transform& other) { s.setParent(&other, false); }},
        {"taken off its stage", [](Transform& f, Transform&, Transform&) { f.setParent(nullptr, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Undoes the previous case's change, so that the figure is back on its stage and the stage
        // has no parent.
        figure->setParent(stage, false);
        stage->setParent(nullptr, false);
        Transform* other = GameObject::create("Other")->transform();
        other->setPosition({-3, 1, 4});
        other->setRotation(Quaternion::euler(0, -70, 0));
        LimbMotion motion;
        motion.record(limbs, Seconds, false);
        motion.record(limbs, Seconds, true); // the same shape twice
        const std::array<Vector3, LimbCount> before = positions();
        // The changes keep local poses, so the limbs jump in the world. The expected velocity
        // includes that jump as well as the move after it.
        c.make(*figure, *stage, *other);
        move();
        motion.record(limbs, Seconds, true);
        const std::array<Vector3, LimbCount> after = positions();
        const std::array<LimbMotion::Velocity, LimbCount> velocities = motion.velocities();
        for (int i = 0; i < LimbCount; ++i) {
            EXPECT_TRUE(velocities[i].linear == (after[i] - before[i]) / Seconds) << HumanBones{}.names[i];
        }
    }
}
