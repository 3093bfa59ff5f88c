#pragma once

#include "engine/scene/Object.h"

#include <vector>

namespace engine {

class PlayableDirector;

// The runtime's playing cut-scene players, advanced at the start of every frame, right after
// the clock, in the order they started. One that starts during the pass waits for the next frame.
class TimelineSystem {
public:
    TimelineSystem();

    static TimelineSystem& current();

    void add(PlayableDirector& director);
    void remove(PlayableDirector& director);

private:
    void advanceAll();

    std::vector<Ref<PlayableDirector>> directors_;
    bool hasGaps_ = false;
};

} // namespace engine
