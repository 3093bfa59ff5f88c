#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// On an animated object: clip events that call AnimationEventHandle("step") reach the
// subscribers of "<animator object's name>.step" through the AnimationEventManager.
class AnimationEventHandler : public engine::Component, public engine::AnimationEventReceiver {
public:
    engine::Ref<engine::Animator> animator;
    std::vector<std::shared_ptr<const engine::AnimationClip>> clips;
    std::vector<engine::AnimationEvent> events;
    std::vector<std::string> allEvents; // the events' string parameters, for display

    void AnimationEventHandle(const std::string& stringParam);
    bool onAnimationEvent(std::string_view functionName, std::string_view stringParameter) override;

    // The listing a scene's author sees: fetches the animator and its clips, then their events.
    void Reset();
    void GetAllEvents();
    void FillListForInspector();
};
