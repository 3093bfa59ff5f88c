/*
 * Drops human figures as ragdolls in a complete engine and judges the outcome from the transforms
 * and colliders a game would read. Fall builds the scene and owns its runtime; a test lets the
 * figure stand or walk for some frames, switches the ragdoll on, perhaps with an impulse before or
 * after, steps on and then looks at the pose. Helpers measure joint angles against their limits,
 * the space the parts reach and whether two poses match bit for bit. Time passes only through
 * step(), so the frame counts fix how long a fall lasts.
 */
#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RagdollUtility.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneSystem.h"
#include "engine/time/Clock.h"
#include "support/HumanFigure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

using namespace engine;
using testing_support::buildHumanFigure;
using testing_support::buildSlab;

namespace {

// Sixty steps make one second, so a limit of 300 frames means five seconds.
constexpr double Frame = 1.0 / 60.0;
// The figure's own layer lets a cast be masked to the figure, leaving out the floor.
constexpr int FigureLayer = 12;
// A limb's box corners reach past the rounded solid the physics gives a long limb, and resting
// contacts sink a little: this much, no more, lies beyond a surface a limb rests on.
constexpr float CornerSlack = 0.08f;

// Walks its object along a fixed velocity, as a run or a tween would.
class Walker : public Component {
public:
    Vector3 velocity;
    // Uses the game's scaled time and moves in world space, so the figure's facing does not bend
    // its path. Disabling the component ends the walk.
    void update() override { transform()->translate(velocity * Time::deltaTime(), Space::World); }
};

enum class Ground { Floor, None };

// One run of its own runtime: a floor whose top is at height 0 (unless there is to be none) and a
// figure standing at the origin, with its ragdoll. `scenery` adds what a test needs around them.
class Fall {
public:
    // The scene callback keeps this object's address and fills in the pointers below while the
    // scene loads, so a Fall has to stay where it was built. The scenery runs last and can rely on
    // the finished figure.
    explicit Fall(const std::function<void()>& scenery = {}, Ground ground = Ground::Floor)
        : runtime_(std::make_unique<Runtime>()) {
        runtime_->catalog().add("Fall", [this, scenery, ground] {
            if (ground == Ground::Floor) {
                // Centred half a unit down and one unit thick, which puts its top at 0.
                buildSlab("Floor", {0, -0.5f, 0}, {30, 1, 30});
            }
            figure = buildHumanFigure("Figure", FigureLayer);
            // One looping state gives the animator a time that keeps advancing, by which tests
            // tell whether it is running or stopped.
            auto controller = std::make_shared<AnimatorController>();
            controller->addState({.name = "idle", .length = 1.0f, .loop = true});
            animator = figure->addComponent<Animator>();
            animator->setController(controller);
            walker = figure->addComponent<Walker>();
            ragdoll = figure->addComponent<RagdollUtility>();
            if (scenery) {
                scenery();
            }
        });
        runtime_->scenes().load("Fall");
    }

    void step(int frames = 1, double delta = Frame) {
        for (int i = 0; i < frames; ++i) {
            runtime_->step(delta);
        }
    }

    // Frames until every limb is at rest, or -1 when that takes longer than `limit`.
    int framesToRest(int limit) {
        // Rest is looked for before a step is made, so a figure already at rest gives 0. At most
        // `limit` steps are made, and the state after the last of them is not looked at.
        for (int frames = 0; frames < limit; ++frames) {
            if (ragdoll->isResting()) {
                return frames;
            }
            step();
        }
        return -1;
    }

    // A limb's joint, by its name.
    Transform* joint(const std::string& name) const {
        const HumanBones bones;
        // The limbs are searched for again at each call and share their index with the bone names.
        // An unknown name gives null, which the callers here do not expect, so they pass names
        // from HumanBones.
        std::array<Transform*, LimbCount> limbs = findLimbs(*figure->transform(), bones);
        for (int i = 0; i < LimbCount; ++i) {
            if (bones.names[i] == name) {
                return limbs[i];
            }
        }
        return nullptr;
    }

    // Every joint's world position and rotation, as raw numbers.
    std::vector<float> pose() const {
        // Eleven joints of seven numbers make 77 floats. The fixed order of names lets two poses
        // be compared index by index.
        std::vector<float> numbers;
        for (const char* name : {"Hips", "Torso", "Head", "ArmL", "ForearmL", "ArmR", "ForearmR", "LegL", "ShinL", "LegR", "ShinR"}) {
            Transform* j = joint(name);
            Vector3 p = j->position();
            Quaternion q = j->rotation();
            numbers.insert(numbers.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return numbers;
    }

    // The lowest and highest x and y reached by any of the figure's parts.
    struct Reach {
        // A height; it and the x below start far outside the scene, so the first corner replaces
        // both.
        float lowest = 1e9f;
        float rightmost = -1e9f;
    };
    Reach reach() const {
        Reach reach;
        for (BoxCollider* box : figure->getComponentsInChildren<BoxCollider>()) {
            shapecast::BoxShape shape = box->worldShape();
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of the counter choose the signs of x, y and z. Corner 5, binary
                // 101, is (1, -1, 1), which is then scaled by the half sizes and turned into the
                // world.
                Vector3 local{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
                Vector3 p = shape.center + shape.rotation * Vector3::scale(local, shape.halfExtents);
                reach.lowest = std::min(reach.lowest, p.y);
                reach.rightmost = std::max(reach.rightmost, p.x);
            }
        }
        return reach;
    }

    GameObject* figure = nullptr;
    Animator* animator = nullptr;
    Walker* walker = nullptr;
    RagdollUtility* ragdoll = nullptr;

private:
    // Holds the scene that the pointers above lead into, so they are of use only as long as this
    // Fall lives.
    std::unique_ptr<Runtime> runtime_;
};

bool sameBits(const std::vector<float>& a, const std::vector<float>& b) {
    // The sizes are compared first so that memcmp stays inside both arrays. Comparing bytes is
    // stricter than ==, which takes 0.0 and -0.0 as equal.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

float degrees(float radians) {
    return radians * Mathf::Rad2Deg;
}

// Where each joint stands against its limits, read from the transforms alone: what a player
// sees, whatever the physics library made of its constraints. Empty when all are inside.
std::vector<std::string> jointsOutsideTheirLimits(const Fall& fall, float slack) {
    struct Check {
        const char* joint;
        Limb limb;
        Vector3 along; // the limb's direction at rest, in its own frame
    };
    const Check checks[] = {
        {"Torso", Limb::Torso, Vector3::up()},         {"Head", Limb::Head, Vector3::up()},
        {"ArmL", Limb::UpperArmL, Vector3::down()},    {"ArmR", Limb::UpperArmR, Vector3::down()},
        {"ForearmL", Limb::LowerArmL, Vector3::down()}, {"ForearmR", Limb::LowerArmR, Vector3::down()},
        {"LegL", Limb::UpperLegL, Vector3::down()},    {"LegR", Limb::UpperLegR, Vector3::down()},
        {"ShinL", Limb::LowerLegL, Vector3::down()},   {"ShinR", Limb::LowerLegR, Vector3::down()},
    };
    std::vector<std::string> outside;
    for (const Check& check : checks) {
        // The rotation relative to the parent joint is the joint's own bend, since a standing
        // figure has no local rotation at these joints.
        Quaternion turn = fall.joint(check.joint)->localRotation().normalized();
        // A quaternion and its negative are the same rotation, but the half-angle formulas below
        // need w at or above zero. A bend of 30 degrees stored negated has x = -0.259 and w =
        // -0.966 and would read as -330.
        if (turn.w < 0) {
            turn = {-turn.x, -turn.y, -turn.z, -turn.w};
        }
        const LimbJoint& limits = limbDefinition(check.limb).joint;
        std::string name = check.joint;
        if (limits.kind == LimbJoint::Hinge) {
            // Takes the part of the turn about x: for 40 degrees, x is 0.342 and w is 0.940,
            // giving 40 back. What remains between that pure bend and the whole turn is how far
            // the hinge was forced off its axis.
            float bend = degrees(2.0f * std::atan2(turn.x, turn.w));
            float offAxis = Quaternion::angle(turn, Quaternion::angleAxis(bend, Vector3::right()));
            if (bend < limits.bendMin - slack || bend > limits.bendMax + slack || offAxis > slack) {
                outside.push_back(name + " bends " + std::to_string(bend) + " off its axis by " + std::to_string(offAxis));
            }
            continue;
        }
        // Swing is how far the limb's direction tilted from rest, whichever way, so it has no
        // sign. Twist is the turn about that direction, found by projecting the quaternion's
        // vector part onto it; for limbs pointing down its sign flips, hence the absolute value
        // below.
        float swing = Vector3::angle(check.along, turn * check.along);
        float twist = degrees(2.0f * std::atan2(Vector3::dot({turn.x, turn.y, turn.z}, check.along), turn.w));
        if (swing > limits.swing + slack || std::fabs(twist) > limits.twist + slack) {
            outside.push_back(name + " swings " + std::to_string(swing) + " twists " + std::to_string(twist));
        }
    }
    return outside;
}

float largestBend(const Fall& fall) {
    float largest = 0.0f;
    // The hips are left out because they turn with the whole body: a figure toppling stiffly would
    // show a large angle there and none at these joints.
    for (const char* name : {"Torso", "Head", "ArmL", "ArmR", "ForearmL", "ForearmR", "LegL", "LegR", "ShinL", "ShinR"}) {
        largest = std::max(largest, Quaternion::angle(Quaternion::identity(), fall.joint(name)->localRotation()));
    }
    return largest;
}

} // namespace

TEST(Ragdoll, FallsToTheFloorAndRestsWithinSecondsEveryJointInsideItsLimits) {
    Fall fall;
    fall.step(2);
    fall.ragdoll->enableRagdoll();
    float frozen = fall.animator->getCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_FALSE(fall.ragdoll->isResting());

    int frames = fall.framesToRest(300);
    ASSERT_GE(frames, 0) << "still moving after five seconds";
    // The lower bound catches a ragdoll that reports rest while it is still dropping.
    EXPECT_GT(frames, 20) << "a body takes a moment to fall";
    EXPECT_LT(fall.joint("Hips")->position().y, 0.4f) << "it lies on the floor";
    EXPECT_GT(fall.reach().lowest, -CornerSlack) << "no limb sank into the floor";
    EXPECT_EQ(jointsOutsideTheirLimits(fall, 8.0f), std::vector<std::string>{});
    EXPECT_GT(largestBend(fall), 10.0f) << "the limbs gave way: it did not fall as one plank";
    EXPECT_FLOAT_EQ(fall.animator->getCurrentAnimatorStateInfo(0).normalizedTime, frozen) << "the animator stopped";
}

TEST(Ragdoll, APushMakesTheFigureFallAwayFromIt) {
    struct Case {
        Vector3 direction;
        bool pushedBeforeSwitchingOn; // the blow that knocks it out lands as it goes limp
    };
    for (Case c : {Case{Vector3::right(), false}, Case{Vector3::left(), true}, Case{Vector3::forward(), false},
                   Case{Vector3::back(), true}}) {
        Fall fall;
        fall.step(2);
        // A point above the head joint is high over the feet, so the push tips the body over
        // rather than just sliding it.
        Vector3 head = fall.joint("Head")->position() + Vector3{0, 0.13f, 0};
        if (c.pushedBeforeSwitchingOn) {
            // An impulse given while the ragdoll is off is kept and takes effect when it is
            // switched on, so either order of the two calls has to work.
            fall.ragdoll->addImpulseAtPosition(c.direction * 40.0f, head);
            fall.ragdoll->enableRagdoll();
        } else {
            fall.ragdoll->enableRagdoll();
            fall.ragdoll->addImpulseAtPosition(c.direction * 40.0f, head);
        }
        fall.step(180);
        Vector3 moved = fall.joint("Head")->position() - head;
        // Drops the fall itself from the measure, and with it the 0.13 by which the struck point
        // lies above the joint.
        moved.y = 0.0f;
        // What is left after removing the part along the push. Having it smaller than that part
        // keeps the fall within 45 degrees of the push: moving (0.9, 0, 0.2) when pushed right
        // gives 0.2 against 0.9.
        Vector3 sideways = moved - c.direction * Vector3::dot(moved, c.direction);
        EXPECT_GT(Vector3::dot(moved, c.direction), 0.5f) << c.direction.x << "," << c.direction.z;
        EXPECT_LT(sideways.magnitude(), Vector3::dot(moved, c.direction)) << c.direction.x << "," << c.direction.z;
    }
}

TEST(Ragdoll, AKeptBlowMovesWithTheFigureUntilItLands) {
    // A knock-back carries the struck body on between the blow and the moment it goes limp.
    const Vector3 carried{0, 0, -1.5f};
    // Runs one fall with the blow given either before the move, at the old place, or after it, at
    // the new one. A kept blow that stayed at its old world position would strike 1.5 units away
    // from the head and spin the body differently.
    auto fallAfterTheMove = [&carried](bool struckBeforeTheMove) {
        Fall fall;
        fall.step(2);
        Vector3 head = fall.joint("Head")->position() + Vector3{0, 0.13f, 0};
        if (struckBeforeTheMove) {
            fall.ragdoll->addImpulseAtPosition({40, 0, 0}, head);
        }
        fall.figure->transform()->translate(carried, Space::World);
        if (!struckBeforeTheMove) {
            fall.ragdoll->addImpulseAtPosition({40, 0, 0}, head + carried);
        }
        fall.ragdoll->enableRagdoll();
        fall.step(120);
        return fall.pose();
    };
    std::vector<float> struckThere = fallAfterTheMove(false);
    std::vector<float> carriedOn = fallAfterTheMove(true);
    ASSERT_EQ(carriedOn.size(), struckThere.size());
    float largestDifference = 0.0f;
    for (std::size_t i = 0; i < struckThere.size(); ++i) {
        largestDifference = std::max(largestDifference, std::fabs(carriedOn[i] - struckThere[i]));
    }
    // A small tolerance, not equal bits, because the two runs reach the struck point through
    // different sums, which may round differently.
    EXPECT_LT(largestDifference, 1e-3f) << "the two falls end in the same pose";
}

TEST(Ragdoll, SlowMotionStretchesTheFallByItsFactorAndAPauseHoldsIt) {
    std::vector<float> tenthOfASecond;
    std::vector<float> oneSecond;
    {
        // This block ends the full-speed runtime before the slow one is built. Its 6 and 54 frames
        // give the poses after a tenth of a second and after a whole one.
        Fall fall;
        fall.ragdoll->enableRagdoll();
        fall.step(6);
        tenthOfASecond = fall.pose();
        fall.step(54);
        oneSecond = fall.pose();
    }
    Fall slow;
    Time::setTimeScale(0.1f);
    slow.ragdoll->enableRagdoll();
    // Sixty frames at a tenth of the speed hold the game time of six full frames. Matching bits
    // call for the same physics steps at the same moments; ten times as many short ones would
    // round differently.
    slow.step(60);
    EXPECT_TRUE(sameBits(slow.pose(), tenthOfASecond)) << "one real second at a tenth falls as a tenth of a second";
    slow.step(540);
    EXPECT_TRUE(sameBits(slow.pose(), oneSecond)) << "ten real seconds at a tenth fall as one second";
    Time::setTimeScale(0.0f);
    slow.step(120);
    EXPECT_TRUE(sameBits(slow.pose(), oneSecond)) << "a paused game holds the fall";
}

TEST(Ragdoll, TheSameRunTwiceEndsInTheSamePoseToTheLastBit) {
    // A run builds and ends its own runtime, so state left behind by the first could show up as
    // different bits in the second. The second figure adds a body that falls alongside.
    auto run = [] {
        GameObject* other = nullptr;
        Fall fall([&other] {
            other = buildHumanFigure("Other", FigureLayer);
            other->transform()->setPosition({0.6f, 0, 0.2f});
            other->addComponent<RagdollUtility>();
        });
        // Twenty frames at 1.5 units a second bring the figure about 0.5 along x, close beside the
        // other one at 0.6.
        fall.walker->velocity = {1.5f, 0, 0};
        fall.step(20);
        fall.walker->setEnabled(false);
        fall.ragdoll->enableRagdoll();
        fall.ragdoll->addImpulseAtPosition({12, 0, 3}, fall.joint("Torso")->position());
        other->getComponent<RagdollUtility>()->enableRagdoll();
        fall.step(150);
        return fall.pose();
    };
    std::vector<float> first = run();
    EXPECT_TRUE(sameBits(run(), first));
}

TEST(Ragdoll, SwitchedOffTheFigureStandsUpWhereItsHipsLayAndTheAnimatorDrivesAgain) {
    Fall fall;
    fall.step(2);
    Vector3 standingHips = fall.joint("Hips")->localPosition();
    fall.ragdoll->enableRagdoll();
    // The push carries the hips away from the origin, so a root that follows them can be told from
    // one that stayed.
    fall.ragdoll->addImpulseAtPosition({20, 0, 10}, fall.joint("Torso")->position());
    fall.step(120);
    Vector3 lying = fall.joint("Hips")->position();
    float frozen = fall.animator->getCurrentAnimatorStateInfo(0).normalizedTime;

    fall.ragdoll->disableRagdoll();
    EXPECT_FALSE(fall.ragdoll->isRagdollOn());
    // The root takes x and z from where the hips lay but keeps its own height. The hips then
    // return to their standing offset from it.
    Vector3 root = fall.figure->transform()->position();
    EXPECT_NEAR(root.x, lying.x, 1e-4f);
    EXPECT_NEAR(root.z, lying.z, 1e-4f);
    EXPECT_FLOAT_EQ(root.y, 0.0f) << "it stands on the floor it stood on";
    EXPECT_TRUE(fall.joint("Hips")->localPosition() == standingHips);
    EXPECT_EQ(largestBend(fall), 0.0f) << "every joint is back in its standing pose";
    fall.step();
    EXPECT_GT(fall.animator->getCurrentAnimatorStateInfo(0).normalizedTime, frozen);
}

TEST(Ragdoll, SwitchingOffKeepsAPlacementSomethingElseMadeMeanwhile) {
    Fall fall;
    fall.ragdoll->enableRagdoll();
    fall.step(60);
    Vector3 start{3, 0, -2};
    Quaternion facing = Quaternion::euler(0, 45, 0);
    // Placing the figure while the ragdoll is on must win over the usual move to the hips when it
    // is switched off.
    fall.figure->transform()->setPosition(start);
    fall.figure->transform()->setRotation(facing);
    fall.ragdoll->disableRagdoll();
    EXPECT_TRUE(fall.figure->transform()->position() == start);
    EXPECT_TRUE(fall.figure->transform()->rotation() == facing);
    EXPECT_NEAR(fall.joint("Head")->position().y, 1.58f, 1e-4f) << "standing there, upright";
}

TEST(Ragdoll, ACarriedOverVelocityKeepsTheFallGoingItsWay) {
    for (bool carry : {true, false}) {
        Fall fall;
        fall.ragdoll->setCarryOverVelocity(carry);
        fall.walker->velocity = {3, 0, 0};
        fall.step(20);
        // The walker has to stop before the fall: moving the figure carries its limbs along, so a
        // walker still running would add its own distance to the one measured.
        fall.walker->setEnabled(false);
        float startX = fall.joint("Hips")->position().x;
        fall.ragdoll->enableRagdoll();
        fall.step(120);
        float travelled = fall.joint("Hips")->position().x - startX;
        if (carry) {
            EXPECT_GT(travelled, 0.5f);
        } else {
            // A body that falls without its walking speed still shifts a little as it folds up, so
            // the bound is not zero.
            EXPECT_LT(std::fabs(travelled), 0.35f);
        }
    }
}

TEST(Ragdoll, MovingTheFigureWhileItFallsCarriesItsLimbsAlong) {
    Fall fall;
    fall.ragdoll->enableRagdoll();
    fall.step(10);
    Vector3 hips = fall.joint("Hips")->position();
    fall.figure->transform()->translate({1, 0, 0}, Space::World);
    // The limbs are read after one more frame, and the tolerance leaves room for what they fall
    // during it.
    fall.step();
    EXPECT_NEAR(fall.joint("Hips")->position().x, hips.x + 1.0f, 0.05f);
}

TEST(Ragdoll, ALimbThrownAgainstAWallNeverPassesThroughIt) {
    // The harder blow gives speeds at which a limb could cross the thin wall between two steps.
    for (float blow : {40.0f, 250.0f}) {
        Fall fall([] { buildSlab("Wall", {0.6f, 1, 0}, {0.2f, 2, 4}); });
        fall.ragdoll->enableRagdoll();
        fall.ragdoll->addImpulseAtPosition({blow, 0, 0}, fall.joint("Torso")->position() + Vector3{0, 0.3f, 0});
        float deepest = -1e9f;
        for (int frame = 0; frame < 150; ++frame) {
            fall.step();
            // Taken at each frame, since a limb that went in and was pushed out again would look
            // right at the end.
            deepest = std::max(deepest, fall.reach().rightmost);
        }
        EXPECT_LT(deepest, 0.5f + CornerSlack) << "the wall's face is at x = 0.5; blow " << blow;
    }
}

TEST(Ragdoll, LimbsLandOnlyOnSolidCollidersOfTheLayersTheyCollideWith) {
    struct Case {
        const char* floor;
        int layer;
        bool trigger;
        float restsAbove;
    };
    for (Case c : {Case{"solid", 0, false, 0.0f}, Case{"on a layer left out", 9, false, -2.0f},
                   Case{"a trigger", 0, true, -2.0f}}) {
        Fall fall([&c] {
            // This lower slab has its top at -2.5 + 0.5 = -2 and the upper one at -0.25 + 0.25 =
            // 0, so the height of the lowest part tells which of them stopped the fall.
            buildSlab("Under", {0, -2.5f, 0}, {30, 1, 30});
            BoxCollider* top = buildSlab("Top", {0, -0.25f, 0}, {30, 0.5f, 30}, c.layer);
            top->setIsTrigger(c.trigger);
        }, Ground::None);
        fall.figure->transform()->setPosition({0, 0.01f, 0});
        // Clears the bit of layer 9 from the default mask, before switching on, so that the second
        // case's slab is passed through.
        fall.ragdoll->settings().collisionLayers = Physics::DefaultRaycastLayers & ~LayerMask::maskOf(9);
        fall.ragdoll->enableRagdoll();
        fall.step(180);
        EXPECT_NEAR(fall.reach().lowest, c.restsAbove, CornerSlack) << c.floor;
    }
}

TEST(Ragdoll, AColliderMovedOrTakenFromUnderARestingBodyLetsItFallOn) {
    for (bool destroyed : {false, true}) {
        BoxCollider* ledge = nullptr;
        Fall fall([&ledge] {
            buildSlab("Under", {0, -2.5f, 0}, {30, 1, 30});
            ledge = buildSlab("Ledge", {0, -0.25f, 0}, {30, 0.5f, 30});
        }, Ground::None);
        fall.figure->transform()->setPosition({0, 0.01f, 0});
        fall.ragdoll->enableRagdoll();
        // The body has to be at rest first: the test is about whether a change beneath it sets it
        // moving again.
        ASSERT_GE(fall.framesToRest(360), 0);
        if (destroyed) {
            destroy(ledge->gameObject());
        } else {
            // Lowered by one unit, the ledge's top is at -1.25 + 0.25 = -1, above the slab at -2
            // that catches the body when the ledge is destroyed.
            ledge->transform()->setPosition({0, -1.25f, 0});
        }
        fall.step(180);
        EXPECT_NEAR(fall.reach().lowest, destroyed ? -2.0f : -1.0f, CornerSlack) << (destroyed ? "destroyed" : "moved");
    }
}

TEST(Ragdoll, CastsMeetTheLimbsWhereTheyLieAndNotWhereTheyStood) {
    Fall fall;
    fall.ragdoll->enableRagdoll();
    fall.ragdoll->addImpulseAtPosition({0, 0, -25}, fall.joint("Head")->position());
    ASSERT_GE(fall.framesToRest(300), 0);
    int figureOnly = LayerMask::maskOf(FigureLayer);
    RaycastHit hit;
    // The ray runs from x = -2 to 2 at a height of 1.5, through the place where the figure stood.
    EXPECT_FALSE(Physics::raycast({-2, 1.5f, 0}, Vector3::right(), hit, 4, figureOnly)) << "nothing stands there now";
    Vector3 chest = fall.joint("Torso")->position();
    // Cast from above at the chest's present position. The mask leaves the floor out, so a hit can
    // come only from the figure's layer.
    ASSERT_TRUE(Physics::raycast({chest.x, 2, chest.z}, Vector3::down(), hit, 4, figureOnly));
    EXPECT_LT(hit.point.y, 0.45f);
    EXPECT_TRUE(hit.transform()->isChildOf(fall.figure->transform()));
}
