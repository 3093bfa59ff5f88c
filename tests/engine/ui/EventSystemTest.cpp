/*
 * Feeds touches and mouse moves to the event system and checks which object hears which pointer
 * events, and in what order. The fixture puts one card at x 100 to 200 and y 100 to 250, with a
 * log that records the name and data of each event at matching indexes. The press, move and
 * release helpers each run a frame, so their events can be read right after the call. A tap on a
 * logged widget yields five events: enter, down, up, click and exit, which several tests use as a
 * count.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Gestures.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using testing_support::PointerLog;
using Events = std::vector<std::string>;

namespace {

class PointerEvents : public testing_support::UiFixture {
protected:
    // A card in the hand row: an image that follows the finger while dragged.
    PointerEvents() {
        card = imageWidget("Card", {100, 100, 100, 150});
        log = card->gameObject()->addComponent<PointerLog>();
        log->follow = true;
    }

    RectTransform* card = nullptr;
    PointerLog* log = nullptr;
};

// Counts calls from a button or trigger, independent of the pointer logs.
class Clicks : public Component {
public:
    void clicked() { ++count; }
    int count = 0;
};

// Plays the card the moment it is released, as the round controller does.
class PlayOnRelease : public Component, public PointerUpHandler {
public:
    // The object is not gone at once: it lives on for the rest of the frame, which is why the test
    // can ask what it still hears.
    void onPointerUp(const PointerEventData&) override { destroy(gameObject()); }
};

// Subscribes to the gesture library the first time it is pressed.
class LateSubscriber : public Component, public PointerDownHandler {
public:
    void onPointerDown(const PointerEventData&) override {
        Gestures::setUiCompatibility(false);
        Gestures::touchUp().add(this, &LateSubscriber::lifted);
    }
    void lifted(const Gesture&) { ++lifts; }
    int lifts = 0;
};

} // namespace

TEST_F(PointerEvents, APressDragReleaseArrivesInOrderAndTheCardFollowsTheFinger) {
    press({150, 150});
    moveTo({160, 170});
    step(); // a frame without movement delivers no drag
    moveTo({190, 200});
    release({190, 200});

    EXPECT_EQ(log->events, (Events{"enter", "down", "drag", "drag", "up", "endDrag", "exit"}));
    EXPECT_TRUE(card->position() == Vector3(190, 200, 0));
    const PointerEventData& secondDrag = log->data[3];
    EXPECT_TRUE(secondDrag.position == Vector2(190, 200));
    // Measured from the last delivered position, (160, 170); the empty frame in between does not
    // disturb it. Releasing at the same point adds no third drag.
    EXPECT_TRUE(secondDrag.delta == Vector2(30, 30));
    EXPECT_TRUE(secondDrag.pressPosition == Vector2(150, 150));
    EXPECT_EQ(secondDrag.pointerPress, card->gameObject());
    // Still true during the up, because the end of the drag is announced after it.
    EXPECT_TRUE(log->data[4].dragging);
}

TEST_F(PointerEvents, ATapClicksWithoutAnyDrag) {
    press({150, 150});
    release({150, 150});
    EXPECT_EQ(log->events, (Events{"enter", "down", "up", "click", "exit"}));
}

TEST_F(PointerEvents, AMovementInTheReleaseFrameIsDraggedBeforeTheUp) {
    press({150, 150});
    // Sent straight to the input without a step, so this move and the release fall into one frame.
    // They merge into one drag that already carries the final position, 180.
    runtime().input().touchMoved(0, {170, 150});
    release({180, 150});
    EXPECT_EQ(log->events, (Events{"enter", "down", "drag", "up", "endDrag", "exit"}));
    EXPECT_TRUE(log->data[2].position == Vector2(180, 150));
}

TEST_F(PointerEvents, AButtonClicksOnlyWhenReleasedOverItWhileInteractable) {
    RectTransform* buttonRect = imageWidget("End turn", {600, 600, 200, 80});
    auto* button = buttonRect->gameObject()->addComponent<Button>();
    auto* buttonLog = buttonRect->gameObject()->addComponent<PointerLog>();
    Text* label = widget("Label", {0, 0, 200, 80}, buttonRect)->gameObject()->addComponent<Text>();
    label->setText("END");
    auto* clicks = GameObject::create("Clicks")->addComponent<Clicks>();
    button->onClick.add(clicks, &Clicks::clicked);
    // A disabled log records nothing, so the list compared further down starts with the second
    // press.
    buttonLog->setEnabled(false);

    press({700, 640}); // on the label, which passes the click up to the button
    release({700, 640});
    EXPECT_EQ(clicks->count, 1);

    buttonLog->setEnabled(true);
    press({700, 640});
    // Leaves the button before the release. The up and the end of the drag still go to the pressed
    // object, but there is no click, and no second exit because it has already left.
    moveTo({100, 600});
    release({100, 600});
    EXPECT_EQ(clicks->count, 1);
    EXPECT_EQ(buttonLog->events, (Events{"enter", "down", "exit", "drag", "up", "endDrag"}));

    button->setInteractable(false);
    press({700, 640});
    release({700, 640});
    // Switched back on so that the group alone blocks the next click.
    button->setInteractable(true);
    auto* group = buttonRect->gameObject()->addComponent<CanvasGroup>();
    group->setInteractable(false);
    buttonLog->setEnabled(false);
    press({700, 640});
    release({700, 640});
    EXPECT_EQ(clicks->count, 1);
}

TEST_F(PointerEvents, ThePressGoesToTheTopmostRaycastTargetUnderThePointer) {
    RectTransform* top = imageWidget("Top", {120, 120, 50, 50});
    auto* topLog = top->gameObject()->addComponent<PointerLog>();
    auto pressAndLift = [&] {
        press({140, 140});
        release({140, 140});
    };

    pressAndLift();
    EXPECT_EQ(topLog->events.size(), 5u);
    EXPECT_TRUE(log->events.empty()) << "drawn later, so on top";

    // Each round takes the new widget out of the way by one means and restores it before trying
    // the next. Three taps reach the card, 3 x 5 = 15 events, and the other log stays at its first
    // five.
    top->gameObject()->getComponent<Image>()->setRaycastTarget(false);
    pressAndLift();
    top->gameObject()->getComponent<Image>()->setRaycastTarget(true);
    top->gameObject()->addComponent<CanvasGroup>()->setBlocksRaycasts(false);
    pressAndLift();
    top->gameObject()->getComponent<CanvasGroup>()->setBlocksRaycasts(true);
    top->gameObject()->setActive(false);
    pressAndLift();
    EXPECT_EQ(topLog->events.size(), 5u);
    EXPECT_EQ(log->events.size(), 15u);

    top->gameObject()->setActive(true);
    // First among its siblings means drawn first and so beneath the card, which gets the tap
    // although the other widget is active and a raycast target again.
    top->setSiblingIndex(0);
    pressAndLift();
    EXPECT_EQ(log->events.size(), 20u);
}

TEST_F(PointerEvents, ChildrenWithoutHandlersPassThePressToTheirNearestAncestor) {
    RectTransform* icon = imageWidget("Icon", {10, 10, 30, 30}, card);
    imageWidget("Shine", {0, 0, 30, 30}, icon);
    press({120, 120});
    EXPECT_EQ(log->events, (Events{"enter", "down"}));
    // The pointer data names the object actually hit, even though the handler that hears the event
    // sits two levels up.
    EXPECT_EQ(log->data[1].pointerEnter->name(), "Shine");
}

TEST_F(PointerEvents, IsPointerOverGameObjectAnswersForEachTouch) {
    EventSystem& events = EventSystem::current();
    press({150, 150}, 0);
    press({900, 500}, 1);
    EXPECT_TRUE(events.isPointerOverGameObject(0));
    EXPECT_FALSE(events.isPointerOverGameObject(1));
    EXPECT_FALSE(events.isPointerOverGameObject(2));

    card->gameObject()->getComponent<Image>()->setRaycastTarget(false);
    // No step lies between the change and the question, so the answer must not be one remembered
    // from the last frame.
    EXPECT_FALSE(events.isPointerOverGameObject(0));
    imageWidget("Badge", {110, 110, 20, 20});

    runtime().input().mouseMoved({900, 500});
    step();
    // Without an argument the question is about the mouse, whose moves count once a frame has
    // processed them.
    EXPECT_FALSE(events.isPointerOverGameObject());
    runtime().input().mouseMoved({120, 120});
    step();
    EXPECT_TRUE(events.isPointerOverGameObject()) << "the image above the card";
}

TEST_F(PointerEvents, AnObjectDestroyedByItsOwnReleaseHearsNothingMore) {
    card->gameObject()->addComponent<PlayOnRelease>();
    // Runs after the event system in the same phase, while the destroyed card still exists.
    Events heard;
    // Becomes null when the component is destroyed. The raw pointer would dangle after the
    // release, so it must not be read from then on.
    Ref<PointerLog> alive(log);
    runtime().addFrameHook(FramePhase::Input, [&] {
        if (alive) {
            // Copied every frame while the log lives, so the last copy is from the release frame.
            // It lacks the end of the drag and the exit that an undestroyed card would hear.
            heard = alive->events;
        }
    });
    press({150, 150});
    moveTo({200, 200});
    release({200, 200});
    EXPECT_FALSE(alive);
    EXPECT_EQ(heard, (Events{"enter", "down", "drag", "up"}));
}

TEST_F(PointerEvents, APressOfACopiedWidgetReachesTheCopysHandlers) {
    GameObject* copy = instantiate(*card->gameObject(), canvasObject->transform());
    // Moved clear of the original, so that the press at x = 550 can hit only the copy.
    rectOf(copy)->setAnchoredPosition({500, 100});
    press({550, 150});
    EXPECT_TRUE(log->events.empty());
    EXPECT_EQ(copy->getComponent<PointerLog>()->events, (Events{"enter", "down"}));
}

TEST_F(PointerEvents, TriggersRaiseTheirEventsForAHudThatStopsTheCamera) {
    auto* trigger = card->gameObject()->addComponent<EventTrigger>();
    auto* downs = GameObject::create("Downs")->addComponent<Clicks>();
    auto* ups = GameObject::create("Ups")->addComponent<Clicks>();
    // Two counters keep the events apart: the down is raised during the press, the up not before
    // the release.
    trigger->pointerDown.add(downs, &Clicks::clicked);
    trigger->pointerUp.add(ups, &Clicks::clicked);
    press({150, 150});
    EXPECT_EQ(downs->count, 1);
    EXPECT_EQ(ups->count, 0);
    release({150, 150});
    EXPECT_EQ(ups->count, 1);
}

TEST_F(PointerEvents, AHandlerMayStartTheGestureLibraryWhileEventsAreDelivered) {
    auto* late = card->gameObject()->addComponent<LateSubscriber>();
    press({150, 150});
    release({150, 150});
    // The subscription is made while the down is being delivered, with the touch already under
    // way; its lift is still reported, once.
    EXPECT_EQ(late->lifts, 1);
}
