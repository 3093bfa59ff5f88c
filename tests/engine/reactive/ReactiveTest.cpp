/*
 * These tests pin down how callbacks registered with Event and Observable behave as their owners,
 * handles or sources come and go. Event calls component methods in order and is tied to the owning
 * component's life, while Observable hands back a Subscription whose lifetime bounds the
 * listening. The listeners append to lists, so both the number and the order of calls can be
 * compared.
 */
#include "engine/reactive/Event.h"
#include "engine/reactive/Observable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

class Listener : public Component {
public:
    std::vector<int> heard;
    void onValue(int value) { heard.push_back(value); }
    // Stores the negated value so that one list shows which of the two handlers ran, and in what
    // order.
    void onOther(int value) { heard.push_back(-value); }
};

class Reactive : public testing_support::RuntimeFixture {
protected:
    Reactive() { loadScene("S", [] {}); }
    static Listener* makeListener() { return GameObject::create("L")->addComponent<Listener>(); }
};

} // namespace

TEST_F(Reactive, AnEventRegistersEachHandlerOnceAndCallsInOrder) {
    Event<int> event;
    Listener* a = makeListener();
    Listener* b = makeListener();
    event.add(a, &Listener::onValue);
    event.add(b, &Listener::onValue);
    event.add(a, &Listener::onValue); // moves to the end instead of doubling
    event.add(a, &Listener::onOther);
    event.raise(3);
    // After the second add the order is b's onValue, a's onValue, a's onOther. A doubled
    // registration would have given a 3, 3, -3.
    EXPECT_THAT(a->heard, ElementsAre(3, -3));
    EXPECT_THAT(b->heard, ElementsAre(3));
    EXPECT_EQ(event.handlerCount(), 3u);
    // Removal matches owner and method together: a's onOther stays registered and adds -4 on the
    // next raise.
    event.remove(a, &Listener::onValue);
    event.raise(4);
    EXPECT_THAT(a->heard, ElementsAre(3, -3, -4));
}

TEST_F(Reactive, AnEventSkipsHandlersWhoseOwnerIsGone) {
    Event<int> event;
    Listener* gone = makeListener();
    Listener* stays = makeListener();
    event.add(gone, &Listener::onValue);
    event.add(stays, &Listener::onValue);
    destroy(gone->gameObject());
    step();
    event.raise(1);
    EXPECT_THAT(stays->heard, ElementsAre(1));
    // Of two handlers added, the one whose owner was destroyed no longer counts once the event has
    // been raised.
    EXPECT_EQ(event.handlerCount(), 1u);
}

TEST_F(Reactive, AHandlerRemovedDuringARaiseIsNotCalled) {
    struct Remover : Component {
        Event<int>* event = nullptr;
        Listener* victim = nullptr;
        // Runs inside raise, while the event is still working through its handlers.
        void onValue(int) { event->remove(victim, &Listener::onValue); }
    };
    Event<int> event;
    auto* remover = GameObject::create("R")->addComponent<Remover>();
    Listener* victim = makeListener();
    remover->event = &event;
    remover->victim = victim;
    // The remover must be added first, so that the victim's turn is still to come when it is
    // removed.
    event.add(remover, &Remover::onValue);
    event.add(victim, &Listener::onValue);
    event.raise(1);
    EXPECT_TRUE(victim->heard.empty());
}

TEST(Observable, ASubscriberHearsTheCurrentValueThenOnlyChanges) {
    Observable<int> coins(500);
    std::vector<int> heard;
    // Subscribing calls back at once with 500; the second set(510) changes nothing and stays
    // silent.
    Subscription subscription = coins.subscribe([&](const int& v) { heard.push_back(v); });
    coins.set(510);
    coins.set(510);
    coins.set(500);
    EXPECT_THAT(heard, ElementsAre(500, 510, 500));
}

TEST(Observable, ASubscriptionEndsWithItsHandleInEitherOrder) {
    std::vector<int> heard;
    auto value = std::make_unique<Observable<int>>(1);
    {
        Subscription scoped = value->subscribe([&](const int& v) { heard.push_back(v); });
    }
    // The handle left scope with the block above, so this 2 is not heard.
    value->set(2);
    EXPECT_THAT(heard, ElementsAre(1));
    Subscription outlives = value->subscribe([&](const int& v) { heard.push_back(v); });
    value.reset(); // the source goes first: ending the subscription later must be harmless
    outlives.unsubscribe();
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST(Observable, SubscribersMayUnsubscribeOthersDuringANotification) {
    Observable<int> value(0);
    std::vector<int> heard;
    // Declared before the first subscription because that lambda captures it by reference; it is
    // filled in afterwards.
    Subscription second;
    Subscription first = value.subscribe([&](const int& v) {
        if (v == 1) {
            second.unsubscribe();
        }
    });
    second = value.subscribe([&](const int& v) { heard.push_back(v); });
    // The first subscriber runs first and drops the second before its turn, leaving only the 0
    // heard on subscribing.
    value.set(1);
    EXPECT_THAT(heard, ElementsAre(0));
}
