/*
 * Runs the base start-up before registering the variant's own instance, and plays delayed sounds
 * from a routine.
 */
#include "strike/Kelvane4/MusicCtrl.h"

namespace Kelvane4 {

void MusicCtrl::awake() {
    ::MusicCtrl::awake();
    instance = this;
}

void MusicCtrl::PlayAudioEffectDelay(const std::string& audioEffectName, float time) {
    startRoutine(audioDelay(audioEffectName, time));
}

// The name is taken by value because the routine outlives the caller's string.
engine::Routine MusicCtrl::audioDelay(std::string audioEffectName, float time) {
    co_await engine::wait(time);
    PlayAudioEffect(audioEffectName, 1.0f);
}

} // namespace Kelvane4
