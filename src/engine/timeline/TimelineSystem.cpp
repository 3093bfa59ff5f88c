/*
 * Ticks registered directors from a per-frame hook, and lets them register or leave while that
 * pass is running.
 */
#include "engine/timeline/TimelineSystem.h"

#include "engine/Runtime.h"
#include "engine/timeline/PlayableDirector.h"

#include <algorithm>

namespace engine {

TimelineSystem::TimelineSystem() {
    // The first hook of the frame: the clock has just advanced and no game code has run yet.
    Runtime::current().addFrameHook(FramePhase::InputSources, [this] { advanceAll(); });
}

TimelineSystem& TimelineSystem::current() {
    return Runtime::current().service<TimelineSystem>();
}

void TimelineSystem::add(PlayableDirector& director) {
    directors_.emplace_back(&director);
}

void TimelineSystem::remove(PlayableDirector& director) {
    auto found = std::find_if(directors_.begin(), directors_.end(), [&](const Ref<PlayableDirector>& entry) {
        return entry.id() == director.id();
    });
    if (found != directors_.end()) {
        // Emptied rather than erased, because erasing during advanceAll() would shift the later
        // entries and make the walk skip one.
        found->reset();
        hasGaps_ = true;
    }
}

void TimelineSystem::advanceAll() {
    // Fixed before the walk: with three directors, one started by a tick lands at index 3 and is
    // not reached until the next frame.
    std::size_t walking = directors_.size();
    for (std::size_t i = 0; i < walking; ++i) {
        if (PlayableDirector* director = directors_[i].get()) {
            director->tick();
        }
    }
    if (hasGaps_) {
        std::erase_if(directors_, [](const Ref<PlayableDirector>& entry) { return !entry; });
        hasGaps_ = false;
    }
}

} // namespace engine
