/*
 * Drives an animator through a small state machine and checks its states, poses, events and root
 * motion frame by frame. The fixture builds a figure whose arm angle shows which clip is posed and
 * how far it has run, and a log that records the events the clips fire. Tests set parameters or
 * call play(), advance with step(), where a frame lasts 1/60 s, and then read the state name, the
 * arm or the log. The last test needs no scene and only builds bad definitions.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Clock.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>
#include <stdexcept>

using namespace engine;
using testing::ElementsAre;

namespace {

// Notes every animation event it receives with the state time it arrived at; handles "Hit"
// and "Step" and, on request, jumps the animator elsewhere from inside a handler.
class EventLog : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> received;
    bool jumpOnHit = false;

    bool onAnimationEvent(std::string_view function, std::string_view parameter) override {
        if (function != "Hit" && function != "Step") {
            return false;
        }
        received.push_back(std::string(function) + ":" + std::string(parameter));
        if (jumpOnHit && function == "Hit") {
            // Changes the state while the animator is still delivering an event of the clip being
            // left.
            getComponent<Animator>()->play("idle");
        }
        return true;
    }
};

// Builds a clip that turns only Body/ArmR about z at an even rate, so an arm angle can be read as
// a clip time: walk turns 90 degrees in 1 s, so 22.5 degrees means 0.25 s.
std::shared_ptr<AnimationClip> armClip(std::string name, float length, bool loop, float fromDegrees,
                                       float toDegrees) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, loop);
    clip->setRotation("Body/ArmR",
                      Vector3Curve::linear(0.0f, {0, 0, fromDegrees}, length, {0, 0, toDegrees}));
    return clip;
}

// idle (1 s loop) is the hub: triggers lead to punch (0.5 s, back by exit time) and walk (blended
// in over 0.2 s), the boolean "run" and the float "horizontal" lead to run and lean, and
// "forceIdle" and "died" work from any state.
std::shared_ptr<AnimatorController> fighterController() {
    auto controller = std::make_shared<AnimatorController>("Fighter");
    auto punch = armClip("punch", 0.5f, false, 0.0f, 60.0f);
    punch->addEvent(0.25f, "Hit", "jab");
    auto walk = armClip("walk", 1.0f, true, 0.0f, 90.0f);
    walk->addEvent(0.0f, "Step", "left").addEvent(0.5f, "Step", "right");
    auto died = armClip("died", 0.4f, false, 0.0f, -90.0f);
    // Placed at the exact length of the clip, the latest time that is accepted; an event past the
    // end is refused.
    died->addEvent(0.4f, "Step", "down");
    auto dash = std::make_shared<AnimationClip>("dash", 1.0f);
    // The turn of the body never changes and the travel belongs to the whole object, 2 units along
    // z in 1 s, so the two can be checked apart.
    dash->setRotation("Body", Vector3Curve::constant({30, 60, 10}));
    dash->setRootMotion(Vector3Curve::linear(0.0f, Vector3::zero(), 1.0f, {0, 0, 2}));

    // No default state is set, so the animator starts in idle, the state added first.
    controller->addState({"idle", armClip("idle", 1.0f, true, 0.0f, 0.0f)});
    controller->addState({"punch", punch});
    controller->addState({"walk", walk});
    // A state may do without a clip: run and lean serve only to be entered and left.
    controller->addState({"run", nullptr, 0.5f, 1.0f, true});
    controller->addState({"lean"});
    controller->addState({"died", died});
    controller->addState({"dash", dash});
    // Declared by hand because no transition uses it; the other parameters are known through the
    // conditions below.
    controller->addParameter("combo", AnimatorParameterType::Int);

    using C = AnimatorCondition;
    std::string any(AnimatorController::AnyState);
    // The last value lets idle be re-entered from idle, so forceIdle is consumed there and
    // restarts the state instead of staying pending.
    controller->addTransition({any, "idle", {C::trigger("forceIdle")}, {}, 0.0f, 0.0f, true});
    controller->addTransition({any, "died", {C::trigger("died")}});
    controller->addTransition({"idle", "punch", {C::trigger("punch")}});
    // Has no condition: the exit time of 1.0 lets it be taken once punch has played through.
    controller->addTransition({"punch", "idle", {}, 1.0f});
    controller->addTransition({"idle", "walk", {C::trigger("walk")}, {}, 0.2f});
    controller->addTransition({"idle", "run", {C::isTrue("run")}});
    controller->addTransition({"run", "idle", {C::isFalse("run")}});
    controller->addTransition({"idle", "lean", {C::greater("horizontal", 0.5f)}});
    controller->addTransition({"lean", "idle", {C::less("horizontal", 0.5f)}});
    return controller;
}

class Animators : public testing_support::RuntimeFixture {
protected:
    Animators() {
        // The figure is made while the scene loads, so that it belongs to that scene; its
        // components are fetched once the load has run.
        loadScene("Arena", [this] { hero = makeFigure("Hero"); });
        animator = hero->getComponent<Animator>();
        events = hero->getComponent<EventLog>();
    }

    // The object names must match the paths in the clips, Body and Body/ArmR, since the curves
    // find their targets by path.
    static GameObject* makeFigure(const std::string& name) {
        GameObject* figure = GameObject::create(name);
        GameObject* body = GameObject::create("Body");
        body->transform()->setParent(figure->transform());
        GameObject::create("ArmR")->transform()->setParent(body->transform());
        figure->addComponent<Animator>()->setController(fighterController());
        figure->addComponent<EventLog>();
        return figure;
    }

    std::string stateName() const {
        AnimatorStateInfo info = animator->getCurrentAnimatorStateInfo(0);
        // The current state is found by trying each name, so a state added to fighterController()
        // has to be added here too, or it reads as "?".
        for (const char* name : {"idle", "punch", "walk", "run", "lean", "died", "dash"}) {
            if (info.isName(name)) {
                return name;
            }
        }
        return "?";
    }
    float armAngle() const {
        float z = hero->transform()->find("Body/ArmR")->localEulerAngles().z;
        // Maps angles above 180 to negative ones, so that a turn of -90 degrees that reads as 270
        // compares as -90.
        return z > 180.0f ? z - 360.0f : z;
    }

    GameObject* hero = nullptr;
    Animator* animator = nullptr;
    EventLog* events = nullptr;
};

} // namespace

TEST_F(Animators, ATriggerFiresItsTransitionAndIsConsumedByIt) {
    EXPECT_EQ(stateName(), "idle");
    animator->setTrigger("punch");
    // This frame enters punch at time 0. After 29 more the clip stands at 29/60 s, just short of
    // its end; the 30th brings it to 0.5 s.
    step();
    EXPECT_EQ(stateName(), "punch");
    step(29);
    EXPECT_EQ(stateName(), "punch");
    step(); // the 0.5 s clip has ended: the exit-time transition takes it home
    EXPECT_EQ(stateName(), "idle");
    step(10);
    EXPECT_EQ(stateName(), "idle") << "the trigger was consumed by the first punch";
    EXPECT_TRUE(traced(R"("event":"animator_trigger","object":"Hero","trigger":"punch")"));
}

TEST_F(Animators, ATriggerWaitsUntilATransitionConsumesItOrItIsReset) {
    animator->setBool("run", true);
    step();
    animator->setTrigger("punch"); // the run state has no punch transition
    step(5);
    EXPECT_EQ(stateName(), "run");
    animator->setBool("run", false);
    // One frame leads from run to idle and the next takes the waiting punch: the trigger stayed
    // set as long as no transition used it.
    step();
    EXPECT_EQ(stateName(), "idle");
    step();
    EXPECT_EQ(stateName(), "punch");

    animator->play("run");
    animator->setTrigger("punch");
    // Without the reset, the trigger would take the figure from idle to punch within the three
    // frames below.
    animator->resetTrigger("punch");
    animator->setBool("run", false);
    step(3);
    EXPECT_EQ(stateName(), "idle");
}

TEST_F(Animators, ForceIdleReturnsFromAnyStateAndOneTransitionIsTakenPerFrame) {
    animator->setTrigger("punch");
    step();
    // Both triggers are pending, but a frame takes only one transition: forceIdle leads to idle
    // first, and punch is taken a frame later.
    animator->setTrigger("forceIdle");
    animator->setTrigger("punch");
    step();
    EXPECT_EQ(stateName(), "idle");
    step();
    EXPECT_EQ(stateName(), "punch");
    // An any-state transition that may re-enter its state also consumes its trigger in idle.
    animator->play("idle", 0, 0.7f);
    animator->setTrigger("forceIdle");
    step();
    // The state name would be idle either way; the time going from 0.7 back to 0 shows that the
    // state was entered again.
    EXPECT_NEAR(animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-6f);
}

TEST_F(Animators, BooleanAndFloatConditionsLeadBothWays) {
    struct Case {
        const char* parameter;
        float value;
        const char* expected;
    };
    // The rows share one animator and depend on their order, as each starts in the state the row
    // before left. Exactly 0.5 is not greater than 0.5, so that row stays in idle, while 0.6 leads
    // to lean.
    for (Case c : {Case{"run", 1, "run"}, Case{"run", 0, "idle"}, Case{"horizontal", 0.5f, "idle"},
                   Case{"horizontal", 0.6f, "lean"}, Case{"horizontal", 0.4f, "idle"}}) {
        if (std::string(c.parameter) == "run") {
            animator->setBool(c.parameter, c.value != 0.0f);
        } else {
            animator->setFloat(c.parameter, c.value);
        }
        step();
        EXPECT_EQ(stateName(), c.expected) << c.parameter << " = " << c.value;
    }
    EXPECT_FLOAT_EQ(animator->getFloat("horizontal"), 0.4f);
    animator->setInteger("combo", 3);
    EXPECT_EQ(animator->getInteger("combo"), 3);
    animator->setTrigger("noSuchTrigger"); // reported and ignored
    animator->setFloat("run", 2.0f);       // the wrong type: reported and ignored
    step();
    // The float must not have been stored as true, or the step would have led to the run state.
    EXPECT_FALSE(animator->getBool("run"));
    EXPECT_EQ(stateName(), "idle");
}

TEST_F(Animators, NormalisedTimeCountsCompletedLoopsAndTheHashIsTheDocumentedOne) {
    step(150); // 2.5 s of a 1 s loop
    AnimatorStateInfo info = animator->getCurrentAnimatorStateInfo(0);
    // The whole part counts finished loops, here 2, and the fraction is the place in the current
    // one.
    EXPECT_NEAR(info.normalizedTime, 2.5f, 1e-4f);
    EXPECT_EQ(info.shortNameHash, Animator::stringToHash("idle"));
    // Both expected hashes are larger than the largest int, so the casts turn them into the
    // negative numbers that an int hash holds.
    EXPECT_EQ(Animator::stringToHash(""), static_cast<int>(2166136261u));
    EXPECT_EQ(Animator::stringToHash("a"), static_cast<int>(0xe40c292cu));
    // Asking for a layer other than 0 gives an info with hash 0 instead of failing.
    EXPECT_EQ(animator->getCurrentAnimatorStateInfo(1).shortNameHash, 0);
}

TEST_F(Animators, PlayJumpsToAStateByHashAtANormalisedTimeAndPosesIt) {
    animator->play(Animator::stringToHash("walk"), 0, 0.5f);
    EXPECT_EQ(stateName(), "walk");
    EXPECT_NEAR(animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6f);
    step();
    // play() sets the time at once, but the pose comes with the frame, which first moves on by
    // 1/60 s: 90 * (0.5 + 1/60) = 46.5 degrees.
    EXPECT_NEAR(armAngle(), 90.0f * (0.5f + 1.0f / 60.0f), 0.05f);
    animator->play(Animator::stringToHash("nowhere"), 0, 0.0f); // reported, nothing changes
    EXPECT_EQ(stateName(), "walk");
}

TEST_F(Animators, ATransitionBlendsThePoseOverItsDuration) {
    animator->setTrigger("walk");
    step();
    EXPECT_EQ(stateName(), "walk") << "the state switches at once; only the pose blends";
    step(5); // halfway through the 0.2 s blend from the idle pose (0 degrees) to walk's 7.5 degrees
    EXPECT_NEAR(armAngle(), 3.75f, 0.05f);
    step(12);
    // The blend is over, so the arm shows walk alone, 17 frames after it was entered: 90 * 17 / 60
    // = 25.5 degrees.
    EXPECT_NEAR(armAngle(), 90.0f * 17.0f / 60.0f, 0.05f);
}

TEST_F(Animators, AnimatorsFollowScaledTimeUnlessToldToUseRealTime) {
    GameObject* other = makeFigure("Other");
    auto* realTime = other->getComponent<Animator>();
    realTime->setUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // At half scale, 60 frames are 0.5 s for the hero, while the other figure counts the full
    // second.
    Time::setTimeScale(0.5f);
    step(60);
    EXPECT_NEAR(animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    EXPECT_NEAR(realTime->getCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-4f);
    // The animator's own speed multiplies the time scale: 30 frames add 0.5 s * 0.5 * 2 = 0.5,
    // which takes the hero from 0.5 to 1.0.
    animator->setSpeed(2.0f);
    step(30);
    EXPECT_NEAR(animator->getCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-4f);
}

TEST_F(Animators, RootMotionMovesTheObjectAlongItsFacingOnlyWhenSwitchedOn) {
    hero->transform()->setEulerAngles({0, 90, 0}); // facing +x
    animator->play("dash");
    step(30);
    EXPECT_TRUE(hero->transform()->find("Body")->localRotation() == Quaternion::euler(30, 60, 10));
    // The clip travels along its own z, which the facing turns into +x; 30 frames are half the
    // clip and so half of its 2 units.
    EXPECT_NEAR(hero->transform()->position().x, 1.0f, 1e-3f);
    step(40); // the clip ended at 1 s: the travel stops at its end
    EXPECT_TRUE(hero->transform()->position() == Vector3(2, 0, 0));

    // With root motion off the clip still plays, but the object stays at 2; another full pass
    // would otherwise have brought it to 4.
    animator->setApplyRootMotion(false);
    animator->play("dash");
    step(60);
    EXPECT_TRUE(hero->transform()->position() == Vector3(2, 0, 0));
}

TEST_F(Animators, EventsFireOncePerPassAtTheirTimeWithTheirParameter) {
    animator->play("walk");
    // The event at time 0 must arrive in the first frame, although the clip already stands at 1/60
    // s when that frame is done.
    step(1);
    EXPECT_THAT(events->received, ElementsAre("Step:left"));
    step(155); // 2.6 s: passes begin at 0, 1, 2 and reach their middles at 0.5, 1.5, 2.5
    EXPECT_THAT(events->received,
                ElementsAre("Step:left", "Step:right", "Step:left", "Step:right", "Step:left", "Step:right"));

    events->received.clear();
    // Taken from walk by the any-state transition. The clip lasts 0.4 s, so 60 frames leave ample
    // time for a wrong second firing to show.
    animator->setTrigger("died");
    step(60); // the event at the end of a clip that holds its last pose fires once
    EXPECT_THAT(events->received, ElementsAre("Step:down"));
}

TEST_F(Animators, AHandlerMayChangeTheStateItsEventCameFrom) {
    events->jumpOnHit = true;
    animator->setTrigger("punch");
    // Hit comes at 0.25 s and the jump follows from the handler. After 20 frames punch would be at
    // about 0.32 s, too early for its exit at 0.5 s, so idle can only come from the handler.
    step(20);
    EXPECT_THAT(events->received, ElementsAre("Hit:jab"));
    EXPECT_EQ(stateName(), "idle");
}

TEST_F(Animators, ADisabledAnimatorFreezesAndACopyPosesItsOwnFigure) {
    animator->play("walk", 0, 0.25f);
    GameObject* copy = instantiate(*hero);
    auto* copied = copy->getComponent<Animator>();
    EXPECT_TRUE(copied->getCurrentAnimatorStateInfo(0).isName("idle"))
        << "a copy starts in the default state";
    // Poses the arm once before the animator is switched off, so the frozen angle is one from
    // walk: 90 * (0.25 + 1/60) = 24 degrees.
    step();
    animator->setEnabled(false);
    float frozen = armAngle();
    copied->play("walk", 0, 0.5f);
    step(10);
    EXPECT_FLOAT_EQ(armAngle(), frozen);
    // The copy turns its own arm to 60 degrees while the original's stays put, so the two
    // animators do not share a target.
    EXPECT_NEAR(copy->transform()->find("Body/ArmR")->localEulerAngles().z, 90.0f * (0.5f + 10.0f / 60.0f),
                0.05f);
}

TEST(AnimatorController, DefinitionsThatCannotWorkAreRefused) {
    AnimatorController controller;
    controller.addState({"idle"});
    controller.addParameter("speed", AnimatorParameterType::Float);
    using C = AnimatorCondition;
    // Wrapped so that each definition is tried by itself, with its index naming one that was let
    // through. The setup above gives them something to clash with: an existing idle state and a
    // parameter of type Float.
    std::vector<std::function<void()>> faults = {
        [&] { controller.addState({"idle"}); },
        [&] {
            controller.addState({"", nullptr});
        },
        [&] {
            controller.addState({"zero", nullptr, 0.0f});
        },
        [&] {
            // The target state has not been added to the controller.
            controller.addTransition({"idle", "nowhere", {C::trigger("go")}});
        },
        [&] {
            // Has neither a condition nor an exit time, so nothing says when to take it.
            controller.addTransition({"idle", "idle"});
        },
        [&] {
            // The parameter is a Float, so it cannot be asked whether it is true.
            controller.addTransition({"idle", "idle", {C::isTrue("speed")}});
        },
        [&] { controller.addParameter("speed", AnimatorParameterType::Bool); },
        [&] { controller.setDefaultState("nowhere"); },
        [] { AnimationClip("empty", 0.0f); },
        [] { AnimationClip("short", 1.0f).addEvent(1.5f, "Late"); },
    };
    for (std::size_t i = 0; i < faults.size(); ++i) {
        EXPECT_THROW(faults[i](), std::invalid_argument) << "definition " << i;
    }
}
