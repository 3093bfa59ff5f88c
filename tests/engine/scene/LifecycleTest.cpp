/*
 * Checks the order in which a component's lifecycle hooks run as scenes load, frames pass and
 * objects are switched on, switched off or destroyed. Recorder turns each hook call into a
 * "name:hook" string in the shared journal, and the tests compare the journal with the exact
 * expected sequence. Loading a scene runs the creation hooks before any frame, so tests that care
 * only about later frames clear the journal after the load or after a first step.
 */
#include "engine/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// Global so that Recorder can reach it without a pointer to the test. It outlives each test, so
// the fixture empties it.
std::vector<std::string> journal;

// Writes every lifecycle call into the journal, prefixed with its object's name.
class Recorder : public Component {
public:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixed"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    void note(const std::string& what) { journal.push_back(name() + ":" + what); }
};

// Reads a sibling in its creation step: only possible if the whole scene exists first.
class SiblingReader : public Component {
public:
    bool sawSibling = false;
    void awake() override { sawSibling = GameObject::find("Second") != nullptr; }
};

class Lifecycle : public testing_support::RuntimeFixture {
protected:
    // Without this, entries from an earlier test in the same process would lead the next expected
    // sequence.
    Lifecycle() { journal.clear(); }
};

} // namespace

TEST_F(Lifecycle, OneFrameRunsItsStepsInTheDocumentedOrder) {
    class Probe : public Recorder {
    public:
        // Calls the base first so that "P:start" comes before anything the routine or the tween
        // writes. The tween lasts 10 s, far longer than the two frames of 0.02 s, so it writes
        // once in each of them.
        void start() override {
            Recorder::start();
            startRoutine(tick());
            tween::value(*this, 0.0f, 1.0f, 10.0f, [this](float) { note("tween"); });
        }
        Routine tick() {
            while (true) {
                // Waits before the first note, so the routine started in frame one first writes in
                // frame two, after that frame's update.
                co_await nextFrame();
                note("routine");
            }
        }
    };
    loadScene("Order", [] { GameObject::create("P")->addComponent<Probe>(); });
    runtime().addFrameHook(FramePhase::Animation, [] { journal.push_back("animate"); });
    runtime().addFrameHook(FramePhase::Draw, [] { journal.push_back("draw"); });
    // Drops the awake and enable entries that the load has just written.
    journal.clear();
    step(1, 0.02); // owes exactly one physics step
    step(1, 0.02);
    // Physics hooks, like updates, wait for the component's start-up step.
    EXPECT_THAT(journal, ElementsAre("P:start", "P:update", "P:tween", "animate", "P:late", "draw", "P:fixed",
                                     "P:update", "P:routine", "P:tween", "animate", "P:late", "draw"));
}

TEST_F(Lifecycle, EveryCreationStepOfASceneRunsBeforeAnyStartUp) {
    SiblingReader* reader = nullptr;
    // The reader sits on the first object and looks for the second, so its awake finds something
    // only if the builder has run to its end before any creation step.
    loadScene("Pair", [&] {
        GameObject* first = GameObject::create("First");
        first->addComponent<Recorder>();
        reader = first->addComponent<SiblingReader>();
        GameObject::create("Second")->addComponent<Recorder>();
    });
    // Read before the first step: awake has already run during the load, while the start entries
    // come only with the frame below.
    EXPECT_TRUE(reader->sawSibling);
    step();
    EXPECT_THAT(journal, ElementsAre("First:awake", "First:enable", "Second:awake", "Second:enable", "First:start",
                                     "Second:start", "First:update", "Second:update", "First:late", "Second:late"));
}

TEST_F(Lifecycle, ComponentsAddedDuringPlayAreCreatedAtOnceAndStartNextFrame) {
    loadScene("Empty", [] {});
    step();
    // Created between two frames, outside a load. The journal is checked once before the next
    // step, to show awake and enable run inside addComponent, and once after it, to show start
    // waits for the frame.
    GameObject::create("Late")->addComponent<Recorder>();
    EXPECT_THAT(journal, ElementsAre("Late:awake", "Late:enable"));
    step();
    EXPECT_THAT(journal, ElementsAre("Late:awake", "Late:enable", "Late:start", "Late:update", "Late:late"));
}

TEST_F(Lifecycle, DeactivationDisablesTheSubtreeAndReactivationEnablesIt) {
    GameObject* parent = nullptr;
    loadScene("Tree", [&] {
        parent = GameObject::create("Parent");
        GameObject* child = GameObject::create("Child");
        child->transform()->setParent(parent->transform());
        // Only the child records, so each entry shows that a change on the parent reached down the
        // tree.
        child->addComponent<Recorder>();
    });
    // Lets the child start, so the later sequence can show that reactivation brings enable but no
    // second start.
    step();
    journal.clear();
    parent->setActive(false);
    step(1, 0.01); // short frames owe no physics step
    parent->setActive(true);
    step(1, 0.001);
    EXPECT_THAT(journal, ElementsAre("Child:disable", "Child:enable", "Child:update", "Child:late"));
}

TEST_F(Lifecycle, AnInactiveObjectIsCreatedWhenItFirstBecomesActive) {
    GameObject* hidden = nullptr;
    loadScene("Hidden", [&] {
        hidden = GameObject::create("Hidden");
        // Must come before addComponent: the object is then already inactive when the recorder is
        // attached, and awake is held back.
        hidden->setActive(false);
        hidden->addComponent<Recorder>();
    });
    step();
    EXPECT_TRUE(journal.empty());
    // Activation runs awake and enable at once, without a step; start is not in the journal yet.
    hidden->setActive(true);
    EXPECT_THAT(journal, ElementsAre("Hidden:awake", "Hidden:enable"));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
    // A Ref turns false once its object is gone, so it can be tested after the destroy, where a
    // raw pointer would dangle.
    Ref<GameObject> parent;
    Ref<Recorder> childRecorder;
    loadScene("Doomed", [&] {
        parent = GameObject::create("Parent");
        GameObject* child = GameObject::create("Child");
        child->transform()->setParent(parent->transform());
        childRecorder = child->addComponent<Recorder>();
    });
    step();
    journal.clear();
    destroy(parent.get());
    EXPECT_TRUE(parent);            // still there for the rest of the frame
    EXPECT_TRUE(parent->isDestroying());
    step();
    EXPECT_FALSE(parent);           // gone after the frame's end
    EXPECT_FALSE(childRecorder);
    // No update or late entry appears: once the parent is marked, the child gets nothing but
    // disable and destroy, even though a whole frame is stepped.
    EXPECT_THAT(journal, ElementsAre("Child:disable", "Child:destroy"));
    EXPECT_EQ(GameObject::find("Child"), nullptr);
}

TEST_F(Lifecycle, DelayedDestroyWaitsScaledTime) {
    Ref<GameObject> target;
    loadScene("Delayed", [&] { target = GameObject::create("Target"); });
    destroy(target.get(), 0.5f);
    // Set after the destroy call on purpose. A delay turned into real time at the call would end
    // after 30 frames, long before the 59 stepped here.
    Time::setTimeScale(0.5f);
    step(59); // 59 frames at half speed: 0.49 s of game time
    EXPECT_TRUE(target);
    // Frame 60 would land right on 0.5 s, where rounding could decide either way. The test checks
    // 59 frames (about 0.49 s) and 61 frames (about 0.51 s) instead.
    step(2);
    EXPECT_FALSE(target);
}

TEST_F(Lifecycle, DestroyImmediateLeavesTheHierarchyAtOnce) {
    GameObject* parent = nullptr;
    loadScene("Icons", [&] {
        parent = GameObject::create("Row");
        for (int i = 0; i < 3; ++i) {
            GameObject::create("Icon")->transform()->setParent(parent->transform());
        }
    });
    // The count falls from three to two before any frame runs. The step after it shows that the
    // frame's end does not take away another child.
    destroyImmediate(parent->transform()->getChild(2)->gameObject());
    EXPECT_EQ(parent->transform()->childCount(), 2);
    step();
    EXPECT_EQ(parent->transform()->childCount(), 2);
}
