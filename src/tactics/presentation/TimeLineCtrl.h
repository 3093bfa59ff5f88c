#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "tactics/cards/Card.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class PlayableDirector;
} // namespace engine

// The cut-scene queue of a level: the opening, the hit close-ups, the slow-motion beat, the two
// endings and the jump-kick flight; it hides the HUD while a clip plays and restores it after.
class TimeLineCtrl : public engine::Component {
public:
    static inline engine::Ref<TimeLineCtrl> instance;

    bool openHitLine = true;
    engine::Ref<engine::PlayableDirector> playable_StartGame;
    engine::Ref<engine::PlayableDirector> playable_EndGame_WIN;
    engine::Ref<engine::PlayableDirector> playable_EndGame_LOSE;
    engine::Ref<engine::PlayableDirector> playableJumpKick;
    std::vector<engine::Ref<engine::PlayableDirector>> playableHitClips;
    std::vector<engine::Ref<engine::PlayableDirector>> playableSlowClips;
    std::string curClipName = "none";
    engine::Ref<engine::PlayableDirector> curClip;
    std::vector<std::string> curClipList;

    void awake() override;

    void Play(std::vector<std::string> list);
    void Play1(const std::string& clipName, const Card& card);
    void AddClip(const std::vector<std::string>& list);
    void playJumpKickClip(engine::Animator* anim);
    void addPlayableReference();

    // Whether a slow-motion clip is playing: the close-up after a blow, or the slow beat queued
    // before an ending.
    bool playingSlowMotion() const;
    // Ends that clip now, as its own end would: the clip stops (its slow motion with it) and the
    // HUD comes back, or the queue goes on to its next clip.
    void skipSlowMotion();

private:
    void startNamed(const std::string& name);
    void startClip(engine::PlayableDirector* clip);
    engine::Routine playFinish(engine::Ref<engine::PlayableDirector> clip);
    engine::Routine playFinish1(engine::Ref<engine::PlayableDirector> clip);
    void finishQueued(engine::PlayableDirector* clip);
    void finishHitClip(engine::PlayableDirector* clip);
    void hideHud();
    void restoreHud();
    // Null, with a diagnostic, when the scene has fewer slow clips.
    engine::PlayableDirector* slowClip(int index) const;

    // The finish waits of the clip last started in the queue and of the last hit clip.
    engine::RoutineHandle queueFinish_;
    engine::RoutineHandle hitFinish_;
    engine::Ref<engine::PlayableDirector> hitClip_;
};
