#pragma once

#include "engine/scene/Object.h"

#include <vector>

namespace engine {

class Animator;

// The runtime's enabled animators, advanced in the frame's animation step in the order they were
// enabled. An animator enabled during the step waits for the next frame; one disabled during it
// is skipped.
class AnimatorSystem {
public:
    AnimatorSystem();

    static AnimatorSystem& current();

    void add(Animator& animator);
    void remove(Animator& animator);

private:
    void advanceAll();

    std::vector<Ref<Animator>> animators_;
    bool hasGaps_ = false;
};

} // namespace engine
