#pragma once

#include <string_view>

namespace engine {

// How animation events reach game code. When a clip played by an Animator passes an event,
// every component on the animator's object that also derives from AnimationEventReceiver gets
// onAnimationEvent(functionName, stringParameter), in component order, and answers whether it
// handles that function name:
//
//     class Thrower : public Component, public AnimationEventReceiver {
//     public:
//         bool onAnimationEvent(std::string_view function, std::string_view parameter) override {
//             if (function != "Fire") return false;
//             Fire();
//             return true;
//         }
//     };
//
// An event that no component handles is reported once per animator and function name. The
// views are valid for the duration of the call only.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual bool onAnimationEvent(std::string_view functionName, std::string_view stringParameter) = 0;
};

} // namespace engine
