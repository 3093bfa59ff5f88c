/*
 * Checks how a figure's limbs are found by bone name and how a limb's collision shape is measured
 * from the meshes under its joint. Figures and joints are built in code with known sizes, so the
 * expected shapes can be worked out by hand.
 */
#include "engine/anim/RagdollLimbs.h"
#include "support/HumanFigure.h"
#include "support/RuntimeFixture.h"

using namespace engine;
using testing_support::buildHumanFigure;
using testing_support::figureJoint;
using testing_support::figurePart;

namespace {

class RagdollLimbs : public testing_support::RuntimeFixture {
protected:
    RagdollLimbs() {
        loadScene("Limbs", [this] { root = GameObject::create("Root")->transform(); });
    }
    Transform* root = nullptr;
};

} // namespace

TEST_F(RagdollLimbs, AreFoundFromTheHipsDownAndALimbWhoseParentIsMissingIsLeftOut) {
    GameObject* figure = buildHumanFigure("Figure");
    std::array<Transform*, LimbCount> limbs = findLimbs(*figure->transform(), HumanBones{});
    HumanBones bones;
    for (int i = 0; i < LimbCount; ++i) {
        ASSERT_NE(limbs[i], nullptr) << bones.names[i];
        EXPECT_EQ(limbs[i]->gameObject()->name(), bones.names[i]);
    }

    // Renaming the wanted bone, not the figure's joint, makes the upper arm missing while the
    // forearm's own name still matches.
    bones.names[static_cast<int>(Limb::UpperArmL)] = "Wing";
    limbs = findLimbs(*figure->transform(), bones);
    EXPECT_EQ(limbs[static_cast<int>(Limb::UpperArmL)], nullptr);
    EXPECT_EQ(limbs[static_cast<int>(Limb::LowerArmL)], nullptr) << "the forearm hangs from nothing found";
    EXPECT_NE(limbs[static_cast<int>(Limb::UpperArmR)], nullptr);

    // Index 0 is the hips, where the search starts, so without them the other limbs stay null too.
    bones.names[0] = "Waist";
    limbs = findLimbs(*figure->transform(), bones);
    EXPECT_EQ(std::count(limbs.begin(), limbs.end(), nullptr), LimbCount) << "nothing without the hips";
}

TEST_F(RagdollLimbs, ALimbIsShapedFromItsOwnMeshesStoppingAtTheJointsBelowIt) {
    Transform* joint = figureJoint("Arm", root, {0, 1, 0});
    joint->setRotation(Quaternion::euler(0, 0, 90)); // the frame turns with the joint
    // The longest side, 0.3 along y, gives axis 1 and a half height of 0.15. The radius is the
    // mean of the other two half sides, (0.05 + 0.06) / 2 = 0.055.
    figurePart("Upper", joint, {0, -0.15f, 0}, {0.1f, 0.3f, 0.12f}, 0);
    Transform* below = figureJoint("Forearm", joint, {0, -0.3f, 0});
    // Far thicker than the upper part, so the shape would grow visibly if meshes below the next
    // joint were counted.
    figurePart("Lower", below, {0, -0.15f, 0}, {0.5f, 0.5f, 0.5f}, 0);

    LimbShape shape = limbShape(*joint, {below});
    EXPECT_EQ(shape.kind, LimbShape::Capsule);
    EXPECT_EQ(shape.axis, 1);
    EXPECT_TRUE(shape.center == Vector3(0, -0.15f, 0));
    EXPECT_NEAR(shape.halfHeight, 0.15f, 1e-5f);
    EXPECT_NEAR(shape.radius, 0.055f, 1e-5f);
    EXPECT_NEAR(shape.distance({0, -0.15f, 0.3f}), 0.3f - 0.055f, 1e-5f);
    EXPECT_EQ(shape.distance(shape.center), 0.0f);

    LimbShape bare = limbShape(*figureJoint("Empty", root, {}), {});
    EXPECT_EQ(bare.kind, LimbShape::Capsule);
    EXPECT_EQ(bare.radius, BareJointRadius);
}

TEST_F(RagdollLimbs, BecomeCapsulesFromOneAndAHalfTimesLongerThanThickAndBoxesBelowThat) {
    struct Case {
        float length;
        LimbShape::Kind kind;
    };
    // Thickness is the larger of the two short sides, 0.2, which puts the border at 1.5 * 0.2 =
    // 0.3, itself a capsule. Measured by the mean side of 0.15, a length of 0.299 would already be
    // one.
    for (Case c : {Case{0.299f, LimbShape::Box}, Case{0.3f, LimbShape::Capsule}, Case{0.301f, LimbShape::Capsule}}) {
        Transform* joint = figureJoint("Limb", root, {});
        figurePart("Part", joint, {}, {0.2f, 0.1f, c.length}, 0);
        LimbShape shape = limbShape(*joint, {});
        EXPECT_EQ(shape.kind, c.kind) << c.length;
        EXPECT_NEAR(shape.halfExtents.z, c.length * 0.5f, 1e-5f);
        if (c.kind == LimbShape::Capsule) {
            EXPECT_EQ(shape.axis, 2);
        }
    }
}
