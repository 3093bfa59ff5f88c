#include "tactics/presentation/TimeLineCtrl.h"

#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Random.h"
#include "engine/timeline/PlayableDirector.h"
#include "feedback/MusicCtrl.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/cards/CardsCtrl.h"
#include "tactics/presentation/GameUICtrl.h"

#include <string>

using engine::PlayableDirector;

namespace {

// The slow clip of each attacking card of the user's deck; -1: no clip.
int slowClipFor(CardEnum kind) {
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

void TimeLineCtrl::awake() {
    instance = this;
    Play({"StartGame"});
}

void TimeLineCtrl::Play(std::vector<std::string> list) {
    while (true) {
        curClipList = list;
        if (curClip) {
            curClip->stop();
        }
        if (curClipList.empty()) {
            return;
        }
        if (curClipList.front() != "Hit" || openHitLine) {
            break;
        }
        list.erase(list.begin());
    }
    const std::string name = curClipList.front();
    startNamed(name);
    curClipName = name;
}

// An unknown name starts nothing and leaves the queue waiting.
void TimeLineCtrl::startNamed(const std::string& name) {
    if (name == "StartGame") {
        startClip(playable_StartGame.get());
    } else if (name == "Slow") {
        startClip(slowClip(0));
        hideHud();
        if (MusicCtrl::instance) {
            MusicCtrl::instance->PlayAudioEffect("timefreeze", 0.3f);
        }
    } else if (name == "Hit") {
        if (!playableSlowClips.empty()) {
            startClip(slowClip(engine::Random::range(0, static_cast<int>(playableSlowClips.size()))));
        }
        hideHud();
    } else if (name == "EndGame_WIN" || name == "EndGame_LOSE") {
        startClip(name == "EndGame_WIN" ? playable_EndGame_WIN.get() : playable_EndGame_LOSE.get());
        if (GameUICtrl::instance) {
            GameUICtrl::instance->hideAllHpUI();
        }
        if (CardsCtrl::Instance) {
            CardsCtrl::Instance->hideCurCards();
        }
        if (MusicCtrl::instance) {
            MusicCtrl::instance->PauseBGaudio();
        }
    }
}

void TimeLineCtrl::Play1(const std::string& clipName, const Card& card) {
    if (curClip) {
        curClip->stop();
    }
    if (clipName != "Hit" || !openHitLine) {
        return;
    }
    hideHud();
    const int index = slowClipFor(card.card);
    PlayableDirector* clip = index < 0 ? nullptr : slowClip(index);
    if (!clip) {
        return;
    }
    curClip = clip;
    clip->play();
    hitClip_ = clip;
    hitFinish_ = startRoutine(playFinish1(clip));
}

void TimeLineCtrl::AddClip(const std::vector<std::string>& list) {
    if (curClipList.empty()) {
        Play(list);
        return;
    }
    curClipList.insert(curClipList.end(), list.begin(), list.end());
}

void TimeLineCtrl::playJumpKickClip(engine::Animator* anim) {
    if (!playableJumpKick) {
        return;
    }
    for (const engine::PlayableOutput& output : playableJumpKick->outputs()) {
        if (output.streamName == "Player") {
            playableJumpKick->setGenericBinding(output.streamName, anim);
        }
    }
    playableJumpKick->play();
}

void TimeLineCtrl::addPlayableReference() {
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

void TimeLineCtrl::startClip(PlayableDirector* clip) {
    if (!clip) {
        return;
    }
    curClip = clip;
    clip->play();
    queueFinish_ = startRoutine(playFinish(clip));
}

// The wait runs on scaled time, so the slow motion a clip sets lengthens it as it does the clip.
engine::Routine TimeLineCtrl::playFinish(engine::Ref<PlayableDirector> clip) {
    co_await engine::wait(static_cast<float>(clip->duration()));
    finishQueued(clip.get());
}

void TimeLineCtrl::finishQueued(PlayableDirector* clip) {
    if (!curClipList.empty()) {
        curClipList.erase(curClipList.begin());
    }
    if (curClipList.empty()) {
        if (curClipName == "Hit") {
            restoreHud();
        }
        curClipName = "none";
        return;
    }
    if (clip) {
        clip->stop();
    }
    Play(curClipList);
}

engine::Routine TimeLineCtrl::playFinish1(engine::Ref<PlayableDirector> clip) {
    co_await engine::wait(static_cast<float>(clip->duration()));
    finishHitClip(clip.get());
}

void TimeLineCtrl::finishHitClip(PlayableDirector* clip) {
    if (clip) {
        clip->stop();
    }
    restoreHud();
}

bool TimeLineCtrl::playingSlowMotion() const {
    const bool queued = (curClipName == "Slow" || curClipName == "Hit") && queueFinish_.isRunning();
    return queued || hitFinish_.isRunning();
}

void TimeLineCtrl::skipSlowMotion() {
    if (hitFinish_.isRunning()) {
        stopRoutine(hitFinish_);
        finishHitClip(hitClip_.get());
    } else if (playingSlowMotion()) {
        stopRoutine(queueFinish_);
        finishQueued(curClip.get());
    }
}

void TimeLineCtrl::hideHud() {
    if (GameUICtrl* hud = GameUICtrl::instance.get()) {
        hud->hideMainUI();
        hud->hideUserInfoUI();
        hud->hideAllHpUI();
    }
    if (CardsCtrl::Instance) {
        CardsCtrl::Instance->hideCurCards();
    }
}

// The player's controls come back only in the player's own turn.
void TimeLineCtrl::restoreHud() {
    if (GameUICtrl* hud = GameUICtrl::instance.get()) {
        if (GameCtrl::Instance && GameCtrl::Instance->curRound.value() == roundEnum::player) {
            hud->showUserInfoUI();
        }
        hud->showMainUI();
        hud->showAllHpUI();
    }
    if (CardsCtrl::Instance) {
        CardsCtrl::Instance->showCurCards();
    }
}

PlayableDirector* TimeLineCtrl::slowClip(int index) const {
    if (index >= static_cast<int>(playableSlowClips.size())) {
        engine::Diagnostics::error("the cut-scene controller has no slow clip " + std::to_string(index));
        return nullptr;
    }
    return playableSlowClips[static_cast<std::size_t>(index)].get();
}
