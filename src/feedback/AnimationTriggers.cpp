/*
 * Fires the move's trigger, preceded by "forceIdle" when layer 0 is not in "idle".
 */
#include "feedback/AnimationTriggers.h"

#include "engine/anim/Animator.h"

void playFromIdle(engine::Animator& animator, const std::string& trigger) {
    if (!animator.getCurrentAnimatorStateInfo(0).isName("idle")) {
        animator.setTrigger("forceIdle");
    }
    animator.setTrigger(trigger);
}
