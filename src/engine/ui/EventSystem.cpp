/*
 * Follows each finger from press to release and sends the matching events to the objects found by
 * raycast. update() pairs the frame's touches with the stored pointers and calls press(), move()
 * or release(); each of these raycasts, updates the pointer and hands a snapshot of it to the
 * handlers through deliver(). Targets are kept as Ref between frames because a handler may destroy
 * an object before the next event reaches it.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {
namespace {

// Disabled components don't count, so the search for a handler passes over an object whose
// handlers are all disabled.
template <class Handler> bool handles(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (dynamic_cast<Handler*>(component.get()) && component->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

template <class... Handlers> GameObject* nearestHandler(GameObject* from) {
    for (Transform* node = from ? from->transform() : nullptr; node; node = node->parent()) {
        // With several handler types one match is enough; press() uses this to find an object with
        // either drag interface.
        if ((handles<Handlers>(*node->gameObject()) || ...)) {
            return node->gameObject();
        }
    }
    return nullptr;
}

// Handlers may add components or destroy objects: walk a copy and skip whatever went.
template <class Handler, class Call> void deliver(GameObject* target, Call&& call) {
    if (!target || target->isDestroying()) {
        return;
    }
    std::vector<Ref<Component>> receivers;
    for (const auto& component : target->components()) {
        if (dynamic_cast<Handler*>(component.get())) {
            receivers.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& receiver : receivers) {
        // Checked again for each receiver, since an earlier one may have destroyed or disabled it.
        if (receiver && receiver->isActiveAndEnabled()) {
            call(*dynamic_cast<Handler*>(receiver.get()));
        }
    }
}

// Ordered from the hit object up to the root; hover() relies on this for its exit and enter order.
std::vector<Ref<GameObject>> chainOf(GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* node = hit ? hit->transform() : nullptr; node; node = node->parent()) {
        chain.emplace_back(node->gameObject());
    }
    return chain;
}

bool contains(const std::vector<Ref<GameObject>>& chain, const Ref<GameObject>& object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

} // namespace

EventSystem::EventSystem() : ui_(UiSystem::current()) {
    // The hook captures this, so the object must stay in place for as long as the runtime calls
    // it.
    Runtime::current().addFrameHook(FramePhase::Input, [this] { update(); });
}

EventSystem& EventSystem::current() {
    return Runtime::current().service<EventSystem>();
}

GameObject* EventSystem::hitObject(Vector2 position) const {
    Graphic* hit = ui_.raycast(position);
    return hit ? hit->gameObject() : nullptr;
}

bool EventSystem::isPointerOverGameObject(int fingerId) const {
    for (const Touch& touch : Runtime::current().input().touches()) {
        if (touch.fingerId == fingerId) {
            return ui_.raycast(touch.position) != nullptr;
        }
    }
    return false;
}

bool EventSystem::isPointerOverGameObject() const {
    return ui_.raycast(Runtime::current().input().mousePosition()) != nullptr;
}

void EventSystem::update() {
    const std::vector<Touch>& touches = Runtime::current().input().touches();
    // A finger missing from the touch list loses its pointer here without up, end-drag or exit
    // events.
    std::erase_if(pointers_, [&](const Pointer& pointer) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& touch) { return touch.fingerId == pointer.fingerId; });
    });
    for (const Touch& touch : touches) {
        auto found = std::find_if(pointers_.begin(), pointers_.end(),
                                  [&](const Pointer& pointer) { return pointer.fingerId == touch.fingerId; });
        if (touch.phase == TouchPhase::Began) {
            if (found != pointers_.end()) {
                pointers_.erase(found);
            }
            Pointer& pointer = pointers_.emplace_back();
            pointer.fingerId = touch.fingerId;
            press(pointer, touch.position);
            continue;
        }
        if (found == pointers_.end()) {
            continue; // began before the event system was running
        }
        Pointer& pointer = *found;
        if (!(touch.position == pointer.position)) {
            move(pointer, touch.position);
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            release(pointer, touch.position, touch.phase == TouchPhase::Canceled);
            pointers_.erase(found);
        }
    }
}

PointerEventData EventSystem::eventData(const Pointer& pointer, Vector2 position) const {
    PointerEventData data;
    data.pointerId = pointer.fingerId;
    data.position = position;
    // Measured from the stored position, so a caller that wants a delta must update that position
    // after building the data. A move from (100, 50) to (104, 50) gives (4, 0), while press()
    // stores the position first and gets zero.
    data.delta = position - pointer.position;
    data.pressPosition = pointer.pressPosition;
    data.dragging = pointer.dragging;
    data.pointerEnter = pointer.hover.empty() ? nullptr : pointer.hover.front().get();
    data.pointerPress = pointer.press.get();
    return data;
}

void EventSystem::hover(Pointer& pointer, GameObject* hit, Vector2 position) {
    std::vector<Ref<GameObject>> chain = chainOf(hit);
    std::vector<Ref<GameObject>> previous = std::move(pointer.hover);
    // Stored before the data is built, so pointerEnter already names the new hit, or null when
    // nothing is hit.
    pointer.hover = chain;
    PointerEventData data = eventData(pointer, position);
    for (const Ref<GameObject>& left : previous) {
        if (!contains(chain, left)) {
            deliver<PointerExitHandler>(left.get(), [&](PointerExitHandler& h) { h.onPointerExit(data); });
        }
    }
    for (auto joined = chain.rbegin(); joined != chain.rend(); ++joined) {
        if (!contains(previous, *joined)) {
            deliver<PointerEnterHandler>(joined->get(),
                                         [&](PointerEnterHandler& h) { h.onPointerEnter(data); });
        }
    }
}

void EventSystem::press(Pointer& pointer, Vector2 position) {
    pointer.position = pointer.pressPosition = position;
    GameObject* hit = hitObject(position);
    hover(pointer, hit, position);
    GameObject* down = nearestHandler<PointerDownHandler>(hit);
    pointer.click = nearestHandler<PointerClickHandler>(hit);
    pointer.press = down ? down : pointer.click.get();
    pointer.drag = nearestHandler<DragHandler, EndDragHandler>(hit);
    PointerEventData data = eventData(pointer, position);
    deliver<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.onPointerDown(data); });
}

void EventSystem::move(Pointer& pointer, Vector2 position) {
    hover(pointer, hitObject(position), position);
    // Once the press has found a drag target, any change of position counts as a drag; there is no
    // minimum distance, and the click is then ruled out.
    if (pointer.drag) {
        pointer.dragging = true;
        PointerEventData data = eventData(pointer, position);
        deliver<DragHandler>(pointer.drag.get(), [&](DragHandler& h) { h.onDrag(data); });
    }
    pointer.position = position;
}

void EventSystem::release(Pointer& pointer, Vector2 position, bool canceled) {
    // If the touch also moved in this frame, move() has already stored the position, so the delta
    // here is zero.
    PointerEventData data = eventData(pointer, position);
    deliver<PointerUpHandler>(pointer.press.get(), [&](PointerUpHandler& h) { h.onPointerUp(data); });
    // Raycast after the up event, so a change made by its handlers can affect which object is
    // clicked.
    GameObject* clickUnderPointer = nearestHandler<PointerClickHandler>(hitObject(position));
    if (!canceled && !pointer.dragging && pointer.click && pointer.click.get() == clickUnderPointer) {
        deliver<PointerClickHandler>(clickUnderPointer,
                                     [&](PointerClickHandler& h) { h.onPointerClick(data); });
    }
    if (pointer.dragging) {
        deliver<EndDragHandler>(pointer.drag.get(), [&](EndDragHandler& h) { h.onEndDrag(data); });
    }
    // An empty chain makes the objects still hovered receive their exit.
    hover(pointer, nullptr, position);
}

} // namespace engine
