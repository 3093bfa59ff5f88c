/*
 * Forwards animation clip events to subscribers by name. At run time `onAnimationEvent` filters by
 * function name and passes the parameter on to the manager. Separately, `Reset` rebuilds the
 * listing in a fixed order: clips, then their events, then the strings.
 */
#include "tools/AnimationEventHandler.h"

#include "engine/scene/GameObject.h"
#include "tools/AnimationEventManager.h"

namespace {

constexpr std::string_view HandlerName = "AnimationEventHandle";

} // namespace

void AnimationEventHandler::AnimationEventHandle(const std::string& stringParam) {
    // Without an animator this object's own name is the prefix: "Door" with "open" raises
    // "Door.open".
    const engine::GameObject* animated = animator ? animator->gameObject() : gameObject();
    AnimationEventManager::Invoke(animated->name() + "." + stringParam);
}

bool AnimationEventHandler::onAnimationEvent(std::string_view functionName, std::string_view stringParameter) {
    if (functionName != HandlerName) {
        // False marks the event as not handled here.
        return false;
    }
    AnimationEventHandle(std::string(stringParameter));
    return true;
}

void AnimationEventHandler::Reset() {
    animator = getComponent<engine::Animator>();
    // Cleared first, so a missing animator or controller leaves an empty list.
    clips.clear();
    if (animator && animator->controller()) {
        clips = animator->controller()->animationClips();
    }
    GetAllEvents();
    FillListForInspector();
}

void AnimationEventHandler::GetAllEvents() {
    events.clear();
    for (const std::shared_ptr<const engine::AnimationClip>& clip : clips) {
        events.insert(events.end(), clip->events().begin(), clip->events().end());
    }
}

void AnimationEventHandler::FillListForInspector() {
    allEvents.clear();
    for (const engine::AnimationEvent& event : events) {
        allEvents.push_back(event.stringParameter);
    }
}
