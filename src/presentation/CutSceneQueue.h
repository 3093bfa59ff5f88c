#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "presentation/CardEnum.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class PlayableDirector;
} // namespace engine

// The cut-scene queue of a level, as every game's cut-scene controller runs it: named clips
// ("StartGame", "Slow", "Hit", "EndGame_WIN", "EndGame_LOSE") played one after another, the hit
// clip of a blow played outside the queue, and the jump-kick flight on its own player. What a game
// does around its clips (hiding its HUD, pausing its music) it adds through the hooks.
class CutSceneQueue : public engine::Component {
public:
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

    void Play(std::vector<std::string> list);
    // The slow clip of a blow dealt by a card of this kind.
    void Play1(const std::string& clipName, CardEnum card);
    void AddClip(const std::vector<std::string>& list);
    void playJumpKickClip(engine::Animator* anim);
    void addPlayableReference();

    // Whether a slow-motion clip is playing: the hit clip after a blow, or the slow beat (or a
    // hit clip) queued.
    bool playingSlowMotion() const;
    // Ends that clip now, as its own end would: the clip stops (its slow motion with it) and the
    // hit clip's end is told, or the queue goes on to its next clip.
    void skipSlowMotion();

protected:
    // Right after the first name of a queue has started its clip (or started nothing).
    virtual void queuedClipStarted(const std::string&) {}
    // Before a hit clip of a blow is chosen; and when it, or a queued "Hit" clip, has ended.
    virtual void hitClipStarting() {}
    virtual void hitClipEnded() {}

private:
    void startNamed(const std::string& name);
    void startClip(engine::PlayableDirector* clip);
    engine::Routine playFinish(engine::Ref<engine::PlayableDirector> clip);
    engine::Routine playFinish1(engine::Ref<engine::PlayableDirector> clip);
    void finishQueued(engine::PlayableDirector* clip);
    void finishHitClip(engine::PlayableDirector* clip);
    // Null, with a diagnostic, when the scene has fewer slow clips.
    engine::PlayableDirector* slowClip(int index) const;

    // The finish waits of the clip last started in the queue and of the last hit clip.
    engine::RoutineHandle queueFinish_;
    engine::RoutineHandle hitFinish_;
    engine::Ref<engine::PlayableDirector> hitClip_;
};
