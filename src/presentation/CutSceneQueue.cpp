/*
 * Plays named cut-scene clips one after another. Play starts the first name, startClip sets a wait
 * of that clip's duration, and finishQueued then removes the name and hands the rest back to Play.
 * A name stays at the front of curClipList while its clip runs, so AddClip takes an empty list to
 * mean idle. Play1 runs the clip of a blow with its own wait and leaves the list alone, but both
 * paths share curClip.
 */
#include "presentation/CutSceneQueue.h"

#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Random.h"
#include "engine/timeline/PlayableDirector.h"

#include <string>

using engine::PlayableDirector;

namespace {

// The slow clip of each attacking card of the user's deck; -1: no clip.
int slowClipFor(CardEnum kind) {
    // The numbers are indexes into playableSlowClips, so a scene needs three slow clips to serve
    // all the cards named here.
    switch (kind) {
    case CardEnum::Jump_Kick:
    case CardEnum::Throwing_Knife:
        return 0;
    case CardEnum::Front_Kick:
    case CardEnum::Push:
        return 1;
    case CardEnum::GrabHead:
        return 2;
    default:
        return -1;
    }
}

void bindAnimationOf(PlayableDirector& director, const std::string& streamName, engine::GameObject* object) {
    director.setGenericBinding(streamName, object ? object->getComponent<engine::Animator>() : nullptr);
}

} // namespace

void CutSceneQueue::Play(std::vector<std::string> list) {
    while (true) {
        curClipList = list;
        if (curClip) {
            curClip->stop();
        }
        if (curClipList.empty()) {
            return;
        }
        // A leading "Hit" is dropped while openHitLine is off: {"Hit", "Slow"} goes round again as
        // {"Slow"}, and {"Hit"} alone becomes an empty list, which ends the call above.
        if (curClipList.front() != "Hit" || openHitLine) {
            break;
        }
        list.erase(list.begin());
    }
    const std::string name = curClipList.front();
    startNamed(name);
    // The hook runs before curClipName changes, so an override still reads the previous name
    // there.
    queuedClipStarted(name);
    curClipName = name;
}

// An unknown name starts nothing and leaves the queue waiting.
void CutSceneQueue::startNamed(const std::string& name) {
    if (name == "StartGame") {
        startClip(playable_StartGame.get());
    } else if (name == "Slow") {
        startClip(slowClip(0));
    } else if (name == "Hit") {
        // With no slow clips "Hit" starts nothing and logs nothing, while "Slow" goes through
        // slowClip(0), which logs an error.
        if (!playableSlowClips.empty()) {
            startClip(slowClip(engine::Random::range(0, static_cast<int>(playableSlowClips.size()))));
        }
    } else if (name == "EndGame_WIN") {
        startClip(playable_EndGame_WIN.get());
    } else if (name == "EndGame_LOSE") {
        startClip(playable_EndGame_LOSE.get());
    }
}

void CutSceneQueue::Play1(const std::string& clipName, CardEnum card) {
    if (curClip) {
        curClip->stop();
    }
    if (clipName != "Hit" || !openHitLine) {
        return;
    }
    hitClipStarting();
    const int index = slowClipFor(card);
    PlayableDirector* clip = index < 0 ? nullptr : slowClip(index);
    if (!clip) {
        return;
    }
    // Through curClip the next Play or Play1 stops this clip; hitClip_ keeps it for skipSlowMotion
    // even after the queue has put another clip in curClip.
    curClip = clip;
    clip->play();
    hitClip_ = clip;
    hitFinish_ = startRoutine(playFinish1(clip));
}

void CutSceneQueue::AddClip(const std::vector<std::string>& list) {
    if (curClipList.empty()) {
        Play(list);
        return;
    }
    curClipList.insert(curClipList.end(), list.begin(), list.end());
}

void CutSceneQueue::playJumpKickClip(engine::Animator* anim) {
    if (!playableJumpKick) {
        return;
    }
    // Only the "Player" outputs are rebound, and curClip and the list stay as they are, so the
    // queue goes on beside the flight.
    for (const engine::PlayableOutput& output : playableJumpKick->outputs()) {
        if (output.streamName == "Player") {
            playableJumpKick->setGenericBinding(output.streamName, anim);
        }
    }
    playableJumpKick->play();
}

void CutSceneQueue::addPlayableReference() {
    engine::GameObject* canvas = engine::GameObject::find("Canvas");
    engine::GameObject* mainCamera = engine::GameObject::find("Main Camera");
    for (engine::Transform* child : transform()->children()) {
        for (PlayableDirector* director : child->gameObject()->getComponents<PlayableDirector>()) {
            for (const engine::PlayableOutput& output : director->outputs()) {
                if (output.streamName == "UI") {
                    bindAnimationOf(*director, output.streamName, canvas);
                } else if (output.streamName == "Camera") {
                    bindAnimationOf(*director, output.streamName, mainCamera);
                } else if (output.streamName == "TimeLineManager") {
                    bindAnimationOf(*director, output.streamName, gameObject());
                }
            }
        }
    }
}

void CutSceneQueue::startClip(PlayableDirector* clip) {
    if (!clip) {
        return;
    }
    curClip = clip;
    clip->play();
    queueFinish_ = startRoutine(playFinish(clip));
}

// The wait runs on scaled time, so the slow motion a clip sets lengthens it as it does the clip.
engine::Routine CutSceneQueue::playFinish(engine::Ref<PlayableDirector> clip) {
    co_await engine::wait(static_cast<float>(clip->duration()));
    finishQueued(clip.get());
}

void CutSceneQueue::finishQueued(PlayableDirector* clip) {
    // Play with an empty list clears the queue but leaves the wait running, so there may be
    // nothing to remove here.
    if (!curClipList.empty()) {
        curClipList.erase(curClipList.begin());
    }
    if (curClipList.empty()) {
        if (curClipName == "Hit") {
            hitClipEnded();
        }
        curClipName = "none";
        return;
    }
    if (clip) {
        clip->stop();
    }
    Play(curClipList);
}

engine::Routine CutSceneQueue::playFinish1(engine::Ref<PlayableDirector> clip) {
    co_await engine::wait(static_cast<float>(clip->duration()));
    finishHitClip(clip.get());
}

void CutSceneQueue::finishHitClip(PlayableDirector* clip) {
    if (clip) {
        clip->stop();
    }
    hitClipEnded();
}

bool CutSceneQueue::playingSlowMotion() const {
    // The name alone is not enough: Play records it even when no clip was started.
    const bool queued = (curClipName == "Slow" || curClipName == "Hit") && queueFinish_.isRunning();
    return queued || hitFinish_.isRunning();
}

void CutSceneQueue::skipSlowMotion() {
    if (hitFinish_.isRunning()) {
        stopRoutine(hitFinish_);
        finishHitClip(hitClip_.get());
    } else if (playingSlowMotion()) {
        // Left running, this wait would later remove a second name. With openHitLine on, skipping
        // "Slow" in {"Slow", "Hit"} removes "Slow" and plays "Hit".
        stopRoutine(queueFinish_);
        finishQueued(curClip.get());
    }
}

PlayableDirector* CutSceneQueue::slowClip(int index) const {
    // Only the upper bound is tested, so a caller must not pass a negative index; Play1 turns away
    // the -1 of slowClipFor first.
    if (index >= static_cast<int>(playableSlowClips.size())) {
        engine::Diagnostics::error("the cut-scene controller has no slow clip " + std::to_string(index));
        return nullptr;
    }
    return playableSlowClips[static_cast<std::size_t>(index)].get();
}
