/*
 * Ties the cut-scene queue to the tactics HUD. The hooks called as a clip starts or a hit ends
 * hide or restore the main UI, user info, HP bars and cards, and start or pause sound. Those are
 * reached through shared instances, each tested first, so a level lacking one still plays its
 * clips.
 */
#include "tactics/presentation/TimeLineCtrl.h"

#include "feedback/MusicCtrl.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/cards/CardsCtrl.h"
#include "tactics/presentation/GameUICtrl.h"

#include <string>

void TimeLineCtrl::awake() {
    instance = this;
    Play({"StartGame"});
}

void TimeLineCtrl::Play1(const std::string& clipName, const Card& card) {
    Play1(clipName, card.card);
}

void TimeLineCtrl::queuedClipStarted(const std::string& name) {
    if (name == "Slow") {
        hideHud();
        if (MusicCtrl::instance) {
            MusicCtrl::instance->PlayAudioEffect("timefreeze", 0.3f);
        }
    } else if (name == "Hit") {
        hideHud();
    } else if (name == "EndGame_WIN" || name == "EndGame_LOSE") {
        // The endings leave the main UI and user info as they are, and nothing in this class
        // resumes the paused music.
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

// The HUD stays hidden when the card has no clip: the deck holds no such attacking card.
void TimeLineCtrl::hitClipStarting() {
    hideHud();
}

void TimeLineCtrl::hitClipEnded() {
    restoreHud();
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
        // In any other round this panel stays hidden, while the calls below still bring back the
        // main UI, HP bars and cards.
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
