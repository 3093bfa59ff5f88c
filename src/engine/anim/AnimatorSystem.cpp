/*
 * Hooks into the runtime's animation phase and advances the listed animators by position. Removal
 * during the walk only empties an entry, since erasing it would shift the entries still to come
 * and skip one; the gaps are erased once the walk is over.
 */
#include "engine/anim/AnimatorSystem.h"

#include "engine/Runtime.h"
#include "engine/anim/Animator.h"

#include <algorithm>

namespace engine {

AnimatorSystem::AnimatorSystem() {
    Runtime::current().addFrameHook(FramePhase::Animation, [this] { advanceAll(); });
}

AnimatorSystem& AnimatorSystem::current() {
    return Runtime::current().service<AnimatorSystem>();
}

void AnimatorSystem::add(Animator& animator) {
    animators_.emplace_back(&animator);
}

void AnimatorSystem::remove(Animator& animator) {
    auto found = std::find_if(animators_.begin(), animators_.end(),
                              [&](const Ref<Animator>& entry) { return entry.id() == animator.id(); });
    if (found != animators_.end()) {
        found->reset();
        hasGaps_ = true;
    }
}

void AnimatorSystem::advanceAll() {
    // Entries added while walking wait for the next frame; removed ones become empty gaps.
    std::size_t walking = animators_.size();
    for (std::size_t i = 0; i < walking; ++i) {
        // Looked up by index each time, because an advance may add an animator and reallocate the
        // list, which would invalidate iterators.
        if (Animator* animator = animators_[i].get()) {
            animator->advance();
        }
    }
    if (hasGaps_) {
        std::erase_if(animators_, [](const Ref<Animator>& entry) { return !entry; });
        hasGaps_ = false;
    }
}

} // namespace engine
