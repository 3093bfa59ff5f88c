/*
 * Checks how an animation event travels from a clip to a subscriber. The animator calls the
 * handler with the event's parameter, the handler puts its object's name and a dot in front, and
 * the manager calls whoever subscribed to exactly that name, passing the name along. Both figures
 * share one controller, so the object's name is what tells their events apart. Subscriptions sit
 * in the static eventDic, which outlives a test, so the fixture empties it when it is torn down.
 */
#include "tools/AnimationEventHandler.h"
#include "tools/AnimationEventManager.h"

#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;

// Writes down every event name it hears.
class Listener : public engine::Component {
public:
    std::vector<std::string> heard;
    void hear(const std::string& name) { heard.push_back(name); }
};

// "Hero" hops in a looping second-long clip whose events call the handler with "step" twice and
// "land" once; "Villain" plays the same clip.
class AnimationEventRouting : public testing_support::RuntimeFixture {
protected:
    AnimationEventRouting() {
        auto hop = std::make_shared<engine::AnimationClip>("Hop", 1.0f, true);
        hop->addEvent(0.25f, "AnimationEventHandle", "step");
        // Added before the two events at 0.5 though it plays after them; the listing test expects
        // time order, not the order of these calls.
        hop->addEvent(0.75f, "AnimationEventHandle", "step");
        hop->addEvent(0.5f, "AnimationEventHandle", "land");
        hop->addEvent(0.5f, "Footstep", "ignored");
        auto idle = std::make_shared<engine::AnimationClip>("Idle", 1.0f, true);
        idle->addEvent(0.1f, "AnimationEventHandle", "breathe");
        auto controller = std::make_shared<engine::AnimatorController>("Figure");
        controller->addState({.name = "Hop", .clip = hop});
        // No transition leads to this state, so "breathe" turns up only in the handler's list of
        // events.
        controller->addState({.name = "Idle", .clip = idle});
        loadScene("Events", [this, controller] {
            for (const char* name : {"Hero", "Villain"}) {
                GameObject* figure = GameObject::create(name);
                figure->addComponent<engine::Animator>()->setController(controller);
                auto* handler = figure->addComponent<AnimationEventHandler>();
                // Comes after setController, because the clips and events it collects are those of
                // the animator's controller.
                handler->Reset();
                handlers.push_back(handler);
            }
            listener = GameObject::create("Listener")->addComponent<Listener>();
        });
    }
    ~AnimationEventRouting() override { AnimationEventManager::eventDic.clear(); }

    std::vector<AnimationEventHandler*> handlers;
    Listener* listener = nullptr;
};

TEST_F(AnimationEventRouting, AClipEventReachesOnlySubscribersOfItsObjectAndParameter) {
    AnimationEventManager::Subscribe("Hero.step", listener, &Listener::hear);
    step(60); // one loop of the clip
    // One loop passes 0.25 and 0.75, hence two calls; "land" and the Villain's steps have no
    // subscriber here.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Hero.step", "Hero.step"}));
}

TEST_F(AnimationEventRouting, InvokeNeedsTheExactNameAndUnsubscribingStopsTheCalls) {
    AnimationEventManager::Subscribe("Hero.step", listener, &Listener::hear);
    AnimationEventManager::Subscribe("Hero.step", listener, &Listener::hear); // once is enough
    // In turn: no object name, wrong case, a trailing space, and another object's event.
    for (const char* name : {"step", "Hero.Step", "Hero.step ", "Villain.step"}) {
        AnimationEventManager::Invoke(name);
    }
    handlers[0]->AnimationEventHandle("step");
    EXPECT_EQ(listener->heard, std::vector<std::string>{"Hero.step"});
    AnimationEventManager::Unsubscribe("Hero.step", listener, &Listener::hear);
    // A name that was never subscribed to must be accepted without an error.
    AnimationEventManager::Unsubscribe("Nobody.step", listener, &Listener::hear);
    handlers[0]->AnimationEventHandle("step");
    EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(AnimationEventRouting, ARemovedSubscriberIsPassedOverAndTheOthersStillHear) {
    auto* stayer = GameObject::create("Stayer")->addComponent<Listener>();
    AnimationEventManager::Subscribe("Villain.land", listener, &Listener::hear);
    AnimationEventManager::Subscribe("Villain.land", stayer, &Listener::hear);
    // The listener goes without unsubscribing, so its entry is still in the dictionary when the
    // clip reaches "land" at 0.5 s.
    engine::destroy(listener->gameObject());
    step(60);
    EXPECT_EQ(stayer->heard, std::vector<std::string>{"Villain.land"});
    // The call also dropped the dead entry: two subscribed, one is left.
    EXPECT_EQ(AnimationEventManager::eventDic["Villain.land"].handlerCount(), 1u);
}

TEST_F(AnimationEventRouting, ResetListsTheEventsOfEveryClipInClipThenEventOrder) {
    EXPECT_EQ(handlers[0]->animator.get(), handlers[0]->getComponent<engine::Animator>());
    EXPECT_EQ(handlers[0]->clips.size(), 2u);
    EXPECT_EQ(handlers[0]->events.size(), 5u);
    // Hop's events come sorted by time (0.25, 0.5, 0.5, 0.75), with the two at 0.5 in the order
    // they were added; Idle's single event follows.
    EXPECT_EQ(handlers[0]->allEvents,
              (std::vector<std::string>{"step", "land", "ignored", "step", "breathe"}));
}

} // namespace
