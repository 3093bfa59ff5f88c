#pragma once

#include "engine/anim/AnimatorHash.h"

#include <string_view>

namespace engine {

// What an animator reports about the state it plays on a layer.
struct AnimatorStateInfo {
    int shortNameHash = 0; // Animator::stringToHash of the state's name
    // Seconds in the state divided by the state's length: the whole part counts completed
    // passes (it keeps growing past 1 on a state that does not loop), the fraction the progress.
    float normalizedTime = 0.0f;
    float length = 0.0f; // seconds of one pass at speed 1
    float speed = 1.0f;
    bool loop = false;

    bool isName(std::string_view name) const { return animatorHash(name) == shortNameHash; }
};

} // namespace engine
