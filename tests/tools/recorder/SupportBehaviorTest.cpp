/*
 * Drives a live SupportBehavior through simulated frames and checks how it runs its three callback
 * lists and its delayed callbacks. The fixture loads a scene holding one service and steps once,
 * so that each test begins after start-up. Tests then add callbacks that push words into a shared
 * vector, step the runtime and compare the words, which shows both what ran and in which order.
 * The list tests run once per list, while the delayed ones count down in physics steps of 0.02 s.
 */
#include "tools/recorder/SupportBehavior.h"

#include "engine/scene/GameObject.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class SupportService : public testing_support::RuntimeFixture {
protected:
    SupportService() {
        loadScene("Support", [this] {
            service = engine::GameObject::create("SupportBehavior")->addComponent<SupportBehavior>();
        });
        step(1, 0.0); // start-up, before which no physics step reaches the service
    }

    SupportCallback note(std::string word) {
        return SupportCallback([this, word] { calls.push_back(word); });
    }

    // Null until the scene callback has run; the fixture never deletes it.
    SupportBehavior* service = nullptr;
    // Never cleared between passes, so expectations cover everything since the test began.
    std::vector<std::string> calls;
};

TEST_F(SupportService, TheServicePublishesItselfWhenItIsCreated) { EXPECT_EQ(SupportBehavior::inst.get(), service); }

// Each list in turn: the frame's pass, the physics step's and the one after the frame.
class EveryList : public SupportService, public ::testing::WithParamInterface<int> {
protected:
    CallbackList& list() {
        CallbackList* lists[] = {&service->m_onUpdate, &service->m_onFixedUpdate, &service->m_onLateUpdate};
        return *lists[GetParam()];
    }
    // One frame that holds exactly one physics step.
    void passOnce() { step(1, 0.02); }

    // Held outside the test body's lambda so that the callback can name itself when it asks to be
    // removed.
    std::optional<SupportCallback> selfRemoving;
};

TEST_P(EveryList, AnEntryAddedDuringAPassRunsInThatPass) {
    list().add(SupportCallback([this] {
        calls.push_back("first");
        if (calls.size() == 1) {
            list().add(note("added"));
        }
    }));
    passOnce();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_P(EveryList, AnErrorIsLoggedInFullAndTheOtherEntriesStillRun) {
    list().add(note("before"));
    list().add(SupportCallback([] { throw std::runtime_error("the record key is taken"); }));
    list().add(note("after"));
    passOnce();
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(traced(R"("level":"error","text":"the record key is taken")"));
    passOnce();
    // Two words per pass make 4 after two passes, so the error cost neither neighbour its place in
    // the list.
    EXPECT_EQ(calls.size(), 4u);
}

TEST_P(EveryList, AnEntryRemovingItselfDoesNotMakeThePassSkipTheNext) {
    selfRemoving.emplace([this] {
        calls.push_back("once");
        list().remove(*selfRemoving);
    });
    list().add(*selfRemoving);
    list().add(note("next"));
    passOnce();
    passOnce();
    // A skipped neighbour would leave a single "next" here, from the second pass.
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "next", "next"}));
}

// The values index the array in list(), so they must stay within 0 to 2.
INSTANTIATE_TEST_SUITE_P(SupportService, EveryList, ::testing::Values(0, 1, 2));

TEST_F(SupportService, EntriesAreFoundAgainByTargetAndFunction) {
    struct Counter {
        int ticks = 0;
        int tocks = 0;
        void tick() { ++ticks; }
        void tock() { ++tocks; }
    };
    auto counter = std::make_shared<Counter>();
    service->m_onUpdate.add({counter, &Counter::tick});
    service->m_onUpdate.add({counter, &Counter::tock});
    EXPECT_TRUE(service->m_onUpdate.remove({counter, &Counter::tick}));
    // Same function but another Counter object, so nothing matches and the tock entry stays to run
    // below.
    EXPECT_FALSE(service->m_onUpdate.remove({std::make_shared<Counter>(), &Counter::tock}));
    step();
    EXPECT_EQ(counter->ticks, 0);
    EXPECT_EQ(counter->tocks, 1);
}

TEST_F(SupportService, ADelayedCallbackRunsAtThePhysicsStepThatUsesUpItsTime) {
    service->AddCbAfter(0.05f, [this] { calls.push_back("due"); });
    step(2, 0.02);
    EXPECT_TRUE(calls.empty()); // 0.01 s left
    step(1, 0.02);
    EXPECT_EQ(calls.size(), 1u);
    // Five more steps show that the callback fires once and does not repeat.
    step(5, 0.02);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(service->m_cbs.empty());
}

TEST_F(SupportService, ADelayedCallbackThatFailsIsLoggedAndTheOthersStillRun) {
    service->AddCbAfter(0.01f, [this] { calls.push_back("first"); });
    service->AddCbAfter(0.01f, [] { throw std::runtime_error("no target"); });
    service->AddCbAfter(0.01f, [this] {
        calls.push_back("last");
        // Added while callbacks are running, it waits for the next step, although 0.01 s is less
        // than one step.
        service->AddCbAfter(0.01f, [this] { calls.push_back("follow-up"); });
    });
    step(1, 0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"last", "first"})); // newest first
    EXPECT_TRUE(traced(R"("level":"error","text":"no target")"));
    step(1, 0.02);
    EXPECT_EQ(calls.back(), "follow-up");
}

} // namespace
