#pragma once

#include "presentation/CutSceneQueue.h"

namespace Kelvane4 {

// The strike scene's cut-scenes: the tactics queue without any of its care for the HUD, the
// hand of cards or the music. It plays the opening as soon as the scene is created.
class TimeLineCtrl : public CutSceneQueue {
public:
    static inline engine::Ref<TimeLineCtrl> instance;

    void awake() override;
};

} // namespace Kelvane4
