#pragma once

#include "presentation/CutSceneQueue.h"
#include "tactics/cards/Card.h"

#include <string>

// The cut-scene queue of a tactics level: the opening, the hit close-ups, the slow-motion beat,
// the two endings and the jump-kick flight; it hides the HUD while a clip plays and restores it
// after.
class TimeLineCtrl : public CutSceneQueue {
public:
    static inline engine::Ref<TimeLineCtrl> instance;

    void awake() override;

    using CutSceneQueue::Play1;
    void Play1(const std::string& clipName, const Card& card);

protected:
    void queuedClipStarted(const std::string& name) override;
    void hitClipStarting() override;
    void hitClipEnded() override;

private:
    void hideHud();
    void restoreHud();
};
