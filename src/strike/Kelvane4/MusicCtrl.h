#pragma once

#include "engine/time/Routine.h"
#include "feedback/MusicCtrl.h"

#include <string>

namespace Kelvane4 {

// The shared sound controller with one addition: a sound played after a delay at full volume.
class MusicCtrl : public ::MusicCtrl {
public:
    static inline engine::Ref<MusicCtrl> instance;

    void awake() override;

    void PlayAudioEffectDelay(const std::string& audioEffectName, float time);
    engine::Routine audioDelay(std::string audioEffectName, float time);
};

} // namespace Kelvane4
