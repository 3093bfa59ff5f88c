#pragma once

#include "engine/time/Routine.h"
#include "feedback/publicFun.h"

namespace Kelvane4 {

// The strike game's copy of the screen-feedback utility: the shake is switched off (asking for
// one does nothing), and the time scale only sets the scale and the shake flag. Made on first use;
// lives for the whole run.
class publicFun : public ::publicFun {
public:
    static inline engine::Ref<publicFun> instance;
    static publicFun* Instance();

    engine::RoutineHandle ienuShakeCamera;

    void shakeCamera() {}
    void disableShakeCamera() {}
    void MTimeScale(float scaler);
    // Jolts the main camera's local position by up to `magnitude` on its x and y every frame for
    // `duration` seconds, then puts it back.
    engine::Routine Shake(float duration, float magnitude);
};

} // namespace Kelvane4
