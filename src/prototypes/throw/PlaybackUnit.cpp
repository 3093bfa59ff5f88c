/*
 * Reads a character's world pose and animation point into a value and writes such a value back,
 * with the manager holding the values in between.
 */
#include "prototypes/throw/PlaybackUnit.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "prototypes/throw/PlaybackManager.h"

namespace ThrowBullet::PlayBack {

void PlaybackUnit::start() {
    animator = getComponent<engine::Animator>();
    PlaybackManager::Instance()->AddPlaybackUnit(this);
}

void PlaybackUnit::onDestroy() { PlaybackManager::Instance()->RemovePlaybackUnit(this); }

UnitState PlaybackUnit::GetUnitState() const {
    UnitState state;
    state.transform = {transform()->position(), transform()->rotation()};
    // Without an animator the animation part keeps its default value, and SetUnitState skips it as
    // well.
    if (animator) {
        state.animatorStateInfo = animator->getCurrentAnimatorStateInfo(0);
    }
    return state;
}

void PlaybackUnit::SetUnitState(const UnitState& state) {
    transform()->setPosition(state.transform.position);
    transform()->setRotation(state.transform.rotation);
    if (animator) {
        // Passing the normalized time along with the state resumes the animation part-way instead
        // of from its beginning.
        animator->play(state.animatorStateInfo.shortNameHash, 0, state.animatorStateInfo.normalizedTime);
    }
}

} // namespace ThrowBullet::PlayBack
