/*
 * Checks coroutine routines run by the frame loop: when each kind of wait ends, how time scale,
 * pause and game speed affect it, and what happens when routines stop, fail, start one another or
 * lose their object. Starting a routine runs it at once up to its first wait; after that each
 * frame resumes the routines whose wait is over, in the order they were started. The components
 * write frame numbers or words as they get past each wait, so an expected list pins both the frame
 * and the order. Frames last 1/60 s unless a test says otherwise.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <limits>

using namespace engine;
using testing::ElementsAre;

namespace {

// Routines that note the frame in which they get past each wait.
class Waiter : public Component {
public:
    // Frame numbers from the waits; inner and outer write negative marks, which cannot be mistaken
    // for a frame.
    std::vector<std::int64_t> frames;

    Routine scaled(float seconds) {
        co_await wait(seconds);
        frames.push_back(Time::frameCount());
    }
    Routine realtime(float seconds) {
        co_await waitRealtime(seconds);
        frames.push_back(Time::frameCount());
    }
    Routine forever() {
        while (true) {
            co_await nextFrame();
            frames.push_back(Time::frameCount());
        }
    }
    Routine inner() {
        frames.push_back(-1);
        co_await nextFrame();
        frames.push_back(-2);
    }
    Routine outer() {
        co_await inner();
        frames.push_back(-3);
    }
    Routine failing() {
        // Waits first, so the exception is thrown when a frame resumes the routine and not inside
        // startRoutine.
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
};

class Routines : public testing_support::RuntimeFixture {
protected:
    Routines() {
        loadScene("S", [this] { waiter = GameObject::create("Waiter")->addComponent<Waiter>(); });
    }
    Waiter* waiter = nullptr;
};

} // namespace

TEST_F(Routines, AScaledWaitStretchesWithTheTimeScaleAndARealTimeWaitDoesNot) {
    Time::setTimeScale(0.5f);
    waiter->startRoutine(waiter->scaled(0.5f));
    waiter->startRoutine(waiter->realtime(0.5f));
    // Runs past both waits, so a routine that resumed twice would show as an extra entry. The
    // real-time wait ends first although it was started second.
    step(70);
    // Real time: 0.5 s at 60 fps is 30 frames. Scaled: 0.5 s at half speed is 60 frames.
    EXPECT_THAT(waiter->frames, ElementsAre(30, 60));
}

TEST_F(Routines, ATimeScaleOfZeroHaltsScaledWaits) {
    Time::setTimeScale(0.0f);
    waiter->startRoutine(waiter->scaled(0.1f));
    step(100);
    EXPECT_TRUE(waiter->frames.empty());
}

TEST_F(Routines, APauseHaltsScaledWaitsWhateverTheTimeScaleAndRealTimeGoesOn) {
    Time::setPaused(true);
    waiter->startRoutine(waiter->scaled(0.1f));
    waiter->startRoutine(waiter->realtime(0.1f));
    step(30);
    // 0.1 s of real time is 6 frames. The scaled wait has not advanced at all.
    EXPECT_THAT(waiter->frames, ElementsAre(6));
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    Time::setTimeScale(2.0f); // what a slow-motion driver does every frame
    step(30);
    EXPECT_THAT(waiter->frames, ElementsAre(6));
    Time::setPaused(false);
    step(3);
    // After 60 paused frames the scale of 2 takes effect: 0.1 s of scaled time now passes in 3
    // frames, which gives frame 63.
    EXPECT_THAT(waiter->frames, ElementsAre(6, 63));
}

TEST_F(Routines, TheGameSpeedHastensScaledWaitsOnTopOfTheTimeScaleAndReadsBackOnItsOwn) {
    Time::setGameSpeed(2.0f);
    Time::setTimeScale(0.5f);
    waiter->startRoutine(waiter->scaled(0.5f));
    waiter->startRoutine(waiter->realtime(0.25f));
    step(40);
    // Half speed twice as fast: 0.5 s of scaled time takes 30 frames; real time is untouched.
    EXPECT_THAT(waiter->frames, ElementsAre(15, 30));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Time::gameSpeed(), 2.0f);
    // The speed of 2 and the scale of 0.5 cancel out, so a frame's scaled length equals its real
    // one.
    EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(FrameStep));
}

TEST_F(Routines, TheGameSpeedStaysWithinItsLimits) {
    struct Case {
        float asked;
        float kept;
    };
    for (Case c : {Case{Clock::MinimumGameSpeed, Clock::MinimumGameSpeed}, Case{0.09f, Clock::MinimumGameSpeed},
                   Case{Clock::MaximumGameSpeed, Clock::MaximumGameSpeed}, Case{4.1f, Clock::MaximumGameSpeed},
                   Case{-1.0f, Clock::MinimumGameSpeed}}) {
        Time::setGameSpeed(c.asked);
        EXPECT_FLOAT_EQ(Time::gameSpeed(), c.kept) << c.asked;
    }
    // The last case left the speed at the minimum, so that is the value NaN must leave in place.
    Time::setGameSpeed(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(Time::gameSpeed(), Clock::MinimumGameSpeed) << "NaN is ignored";
}

TEST_F(Routines, AWaitOfZeroStillLastsUntilTheNextFrame) {
    // Moves the count to 1, so the routine starts between frames 1 and 2 and the expected entry is
    // 2.
    step();
    waiter->startRoutine(waiter->scaled(0.0f));
    EXPECT_TRUE(waiter->frames.empty());
    step();
    EXPECT_THAT(waiter->frames, ElementsAre(2));
}

TEST_F(Routines, AwaitingARoutineRunsItToItsEndFirst) {
    waiter->startRoutine(waiter->outer());
    // The awaited routine has already run up to its own first wait inside startRoutine.
    EXPECT_THAT(waiter->frames, ElementsAre(-1));
    step();
    // One frame is enough for both: inner ends and outer goes on in the same step, without another
    // frame between them.
    EXPECT_THAT(waiter->frames, ElementsAre(-1, -2, -3));
}

TEST_F(Routines, AHandleStopsItsRoutine) {
    RoutineHandle handle = waiter->startRoutine(waiter->forever());
    step(2);
    EXPECT_TRUE(handle.isRunning());
    handle.stop();
    step(2);
    EXPECT_FALSE(handle.isRunning());
    EXPECT_THAT(waiter->frames, ElementsAre(1, 2));
}

TEST_F(Routines, DestroyingTheObjectStopsItsRoutinesAtOnce) {
    RoutineHandle handle = waiter->startRoutine(waiter->forever());
    step();
    destroy(waiter->gameObject());
    // The object itself stays until the end of the frame, but its routines end with the destroy
    // call.
    EXPECT_FALSE(handle.isRunning());
    step(3);
    // Asks the scheduler and not the waiter, which no longer exists after these frames.
    EXPECT_EQ(runtime().routines().runningCount(), 0u);
}

TEST_F(Routines, DeactivatingTheObjectStopsItsRoutines) {
    RoutineHandle handle = waiter->startRoutine(waiter->forever());
    waiter->gameObject()->setActive(false);
    EXPECT_FALSE(handle.isRunning());
    // Becoming active again does not revive a stopped routine; it would have to be started anew.
    waiter->gameObject()->setActive(true);
    step();
    EXPECT_TRUE(waiter->frames.empty());
}

TEST_F(Routines, ARoutineCannotStartOnAnInactiveObject) {
    waiter->gameObject()->setActive(false);
    // The start is refused without an exception; the caller only sees a handle that is not
    // running.
    EXPECT_FALSE(waiter->startRoutine(waiter->forever()).isRunning());
}

TEST_F(Routines, AFailingRoutineIsReportedAndEnds) {
    waiter->startRoutine(waiter->failing());
    step(2);
    // The exception stays inside the scheduler: it is traced, the routine is dropped and step
    // returns normally.
    EXPECT_TRUE(traced("routine failed: boom"));
    EXPECT_EQ(runtime().routines().runningCount(), 0u);
}

TEST_F(Routines, WaitUntilResumesOnceTheConditionHolds) {
    bool ready = false;
    struct Gate : Component {
        // Points at the test's local variable, so the test can open the gate between two frames.
        bool* ready = nullptr;
        bool passed = false;
        Routine run() {
            co_await waitUntil([this] { return *ready; });
            passed = true;
        }
    };
    auto* gate = waiter->gameObject()->addComponent<Gate>();
    gate->ready = &ready;
    gate->startRoutine(gate->run());
    step(3);
    EXPECT_FALSE(gate->passed);
    ready = true;
    step();
    EXPECT_TRUE(gate->passed);
}

namespace {

// Routines that start, stop and fail one another from inside their steps.
class Crew : public Component {
public:
    std::vector<std::string>* notes = nullptr; // kept by the test: it outlives the object
    // The routine that a crew member starts or stops; assigned by starter routines or by the test.
    RoutineHandle other;
    RoutineHandle starterHandle;

    // Takes the name by value, so that it is kept in the coroutine's own frame. A reference to the
    // caller's temporary would dangle after the first wait. The note comes before the wait, so the
    // first one carries the number of the frame it was started in.
    Routine noting(std::string name) {
        while (true) {
            notes->push_back(name + std::to_string(Time::frameCount()));
            co_await nextFrame();
        }
    }
    Routine starter() {
        notes->push_back("starter");
        // Runs the new routine up to its first wait before returning, so its first note falls
        // between the two notes here.
        other = startRoutine(noting("started"));
        notes->push_back("starter again");
        co_await nextFrame();
        notes->push_back("starter resumed");
    }
    // Starts, from its second frame, a routine whose first step stops this one or destroys the object.
    Routine startingOneThatStops(bool destroying) {
        co_await nextFrame();
        notes->push_back("starter");
        other = startRoutine(destroying ? destroyingTheObject() : stoppingTheStarter());
        notes->push_back("starter again");
        co_await nextFrame();
        notes->push_back("starter resumed");
    }
    Routine stoppingTheStarter() {
        // The starter is still in the middle of its startRoutine call at this point and not at a
        // wait, so stopping it cannot take effect there; it ends when it reaches its next wait.
        starterHandle.stop();
        co_await noting("stopper");
    }
    Routine destroyingTheObject() {
        // The destruction is deferred, so the object can still be used by the code that follows in
        // this step, here and in the starter.
        destroy(gameObject());
        co_await noting("destroyer");
    }
    Routine startingThenWaiting() {
        other = startRoutine(noting("started"));
        // Taken after another routine has started and waited inside this one's step, so the wait
        // must be booked to this routine. 0.05 s is 3 frames.
        co_await wait(0.05f);
        notes->push_back("waited" + std::to_string(Time::frameCount()));
    }
    Routine stoppingItself() {
        while (true) {
            co_await nextFrame();
            notes->push_back("before");
            // Includes the routine that is running right now, which still reaches "after" before
            // it ends at its wait.
            stopAllRoutines();
            notes->push_back("after");
        }
    }
    Routine stopper() {
        co_await nextFrame();
        other.stop();
    }
    Routine throwing() {
        co_await nextFrame();
        throw std::runtime_error("inner");
    }
    // The exception from the awaited routine comes out of the co_await, so an ordinary try block
    // catches it. C++ allows no co_await inside a handler, so the next wait stands after it.
    Routine catching() {
        try {
            co_await throwing();
        } catch (const std::exception& e) {
            notes->push_back(std::string("caught ") + e.what());
        }
        co_await nextFrame();
        notes->push_back("carried on");
    }
    Routine stoppingFromACondition() {
        co_await waitUntil([this] {
            other.stop();
            return false;
        });
    }
    Routine stoppingItselfFromItsCondition() {
        co_await waitUntil([this] {
            stopAllRoutines();
            // Returns true, yet the routine must not resume: having been stopped counts for more
            // than the condition.
            return true;
        });
        notes->push_back("resumed");
    }
    Routine timed() {
        co_await wait(0.05f);
        notes->push_back("timed" + std::to_string(Time::frameCount()));
        co_await nextFrame();
        notes->push_back("timed" + std::to_string(Time::frameCount()));
    }
};

class RoutinesTogether : public testing_support::RuntimeFixture {
protected:
    RoutinesTogether() {
        loadScene("S", [this] {
            crew = GameObject::create("Crew")->addComponent<Crew>();
            // The list belongs to the fixture, so the notes can still be read after the object has
            // been destroyed.
            crew->notes = &notes;
        });
    }
    Crew* crew = nullptr;
    std::vector<std::string> notes;
};

} // namespace

TEST_F(RoutinesTogether, OneStartedInAStepRunsAtOnceThenFromTheNextFrameInOrder) {
    crew->startRoutine(crew->starter());
    step(2);
    // In frame 1 the starter resumes before the routine it started, because it was started first.
    EXPECT_THAT(notes, ElementsAre("starter", "started0", "starter again", "starter resumed", "started1", "started2"));
}

TEST_F(RoutinesTogether, ARoutineThatStartsAnotherKeepsTheWaitItTakesAfterwards) {
    crew->startRoutine(crew->startingThenWaiting());
    step(3);
    EXPECT_THAT(notes, ElementsAre("started0", "started1", "started2", "waited3", "started3"));
}

TEST_F(RoutinesTogether, ARoutineStoppingItselfRunsOnToItsNextWaitAndNeverResumes) {
    RoutineHandle handle = crew->startRoutine(crew->stoppingItself());
    step(3);
    EXPECT_THAT(notes, ElementsAre("before", "after"));
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(RoutinesTogether, ARoutineStoppedByOneResumedBeforeItIsNotResumedInThatFrame) {
    crew->startRoutine(crew->stopper());
    // Assigned in time although the stopper is started first: the stopper uses the handle only
    // after its wait, in frame 1.
    crew->other = crew->startRoutine(crew->noting("stopped"));
    step(3);
    // In frame 1 the stopper comes first and ends the other, whose turn in that same frame is then
    // skipped.
    EXPECT_THAT(notes, ElementsAre("stopped0"));
    EXPECT_EQ(runtime().routines().runningCount(), 0u);
}

TEST_F(RoutinesTogether, AConditionStoppingARoutineResumedBeforeItEndsItAtOnce) {
    crew->other = crew->startRoutine(crew->noting("stopped"));
    crew->startRoutine(crew->stoppingFromACondition());
    step(3);
    // Here the order is reversed: the noting routine has had its turn in frame 1 before the
    // condition is checked for the first time and stops it.
    EXPECT_THAT(notes, ElementsAre("stopped0", "stopped1"));
    EXPECT_FALSE(crew->other.isRunning());
}

TEST_F(RoutinesTogether, AConditionStoppingItsOwnRoutineEndsItUnresumed) {
    crew->startRoutine(crew->stoppingItselfFromItsCondition());
    step(2);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(runtime().routines().runningCount(), 0u);
}

TEST_F(RoutinesTogether, AFailureInAnAwaitedRoutineCanBeCaughtByItsCaller) {
    crew->startRoutine(crew->catching());
    step(3);
    // The handler runs in frame 1 and the rest in frame 2. A failure that was caught is not
    // reported as a failed routine.
    EXPECT_THAT(notes, ElementsAre("caught inner", "carried on"));
    EXPECT_FALSE(traced("routine failed"));
}

TEST_F(RoutinesTogether, RoutinesKeepTheirWaitsAndOrderWhileOthersEndAroundThem) {
    for (int i = 0; i < 3; ++i) {
        // These three end together in frame 1, ahead of the two routines started after them.
        // Removing them must neither shift another routine's wait nor change the order of those
        // left.
        crew->startRoutine(crew->throwing());
    }
    crew->startRoutine(crew->timed());
    crew->startRoutine(crew->noting("n"));
    step(4);
    // timed was started before n, so it comes first in frames 3 and 4, where both have something
    // to write.
    EXPECT_THAT(notes, ElementsAre("n0", "n1", "n2", "timed3", "n3", "timed4", "n4"));
    EXPECT_EQ(runtime().routines().runningCount(), 1u);
}

TEST_F(RoutinesTogether, AStarterStoppedByTheRoutineItStartsRunsOnToItsNextWait) {
    crew->starterHandle = crew->startRoutine(crew->startingOneThatStops(false));
    step(3);
    // All three notes of the starter's last step fall in frame 1, with "stopper1" between its own
    // two. "starter resumed" never appears.
    EXPECT_THAT(notes, ElementsAre("starter", "stopper1", "starter again", "stopper2", "stopper3"));
    EXPECT_FALSE(crew->starterHandle.isRunning());
    // The started routine stands on its own, so the end of its starter does not end it.
    EXPECT_TRUE(crew->other.isRunning());
}

TEST_F(RoutinesTogether, DestroyingTheOwnerInAStartedStepEndsBothAtTheirWaits) {
    crew->starterHandle = crew->startRoutine(crew->startingOneThatStops(true));
    step(3);
    // Both reach their next wait within frame 1 and end there. The component is gone afterwards,
    // so only the fixture's notes and the scheduler are looked at.
    EXPECT_THAT(notes, ElementsAre("starter", "destroyer1", "starter again"));
    EXPECT_EQ(runtime().routines().runningCount(), 0u);
}
