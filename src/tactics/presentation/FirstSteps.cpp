/*
 * Steps through the hints, checking once per frame. update() notes whether a card was played,
 * hides a hint whose moment has passed, and only then looks for the first hint not yet recorded,
 * so one can close and the next open in the same frame. showing_ and cardPlayed_ carry the state
 * between frames.
 */
#include "tactics/presentation/FirstSteps.h"

#include "core/LevelCtrl.h"
#include "core/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/cards/CardsCtrl.h"
#include "tactics/fighters/Player.h"
#include "tactics/presentation/EndTurnCheck.h"
#include "tactics/presentation/PlayersTurn.h"

#include <string>

namespace {

bool shownBefore(int hint) {
    return Preferences::hintShown(FirstSteps::Hints[static_cast<std::size_t>(hint)]);
}

std::size_t handSize() {
    return CardsCtrl::Instance ? CardsCtrl::Instance->curCards.size() : 0;
}

bool playersTurn() {
    return GameCtrl::Instance && GameCtrl::Instance->curRound.value() == roundEnum::player;
}

} // namespace

void FirstSteps::start() {
    if (gotItBtn) {
        gotItBtn->onClick.add(this, &FirstSteps::gotIt);
    }
    if (panel) {
        panel->setActive(false);
    }
}

void FirstSteps::update() {
    // A card has been played when the hand shrinks during the player's turn; at the turn's end
    // the hand goes with the turn.
    const std::size_t hand = handSize();
    // A hand going from 4 to 3 counts as a play; one growing from 3 to 4 leaves the flag alone.
    if (playersTurn() && hand < handBefore_) {
        cardPlayed_ = true;
    }
    if (showing_ >= 0 && momentPassed()) {
        hide();
    }
    const bool firstLevel = LevelCtrl::instance && LevelCtrl::instance->curLevel == FirstLevel;
    if (showing_ < 0 && firstLevel && playerCanAct()) {
        for (int hint = 0; hint < static_cast<int>(Hints.size()); ++hint) {
            if (!shownBefore(hint)) {
                if (itsMoment(hint)) {
                    show(hint);
                }
                // The break also runs when the hint's moment has not come, so an unshown hint
                // holds back those after it.
                break; // one after another
            }
        }
    }
    // Saved last, because the comparison at the top needs the count from the previous frame.
    handBefore_ = hand;
}

void FirstSteps::gotIt() {
    hide();
}

bool FirstSteps::itsMoment(int hint) const {
    switch (hint) {
    case 0:
        return handSize() > 0;
    case 1:
        return cardPlayed_;
    default: {
        Player* player = GameCtrl::Instance ? GameCtrl::Instance->mPlayer.get() : nullptr;
        return player && (player->curAP.value() == 0 || !EndTurnCheck::cardLeftToPlay());
    }
    }
}

// Playing a card answers the first hint; the end of the turn answers them all.
bool FirstSteps::momentPassed() const {
    if (!playersTurn()) {
        return true;
    }
    return showing_ == 0 && cardPlayed_;
}

void FirstSteps::show(int hint) {
    showing_ = hint;
    // Plays are counted afresh from each hint's opening. The next card played then closes hint 0,
    // and the same flag, still set, brings up hint 1.
    cardPlayed_ = false;
    // Recorded on opening, not on closing, so a hint left open when the game ends still counts as
    // shown.
    Preferences::setHintShown(Hints[static_cast<std::size_t>(hint)]);
    if (text) {
        text->setText(std::string(Texts[static_cast<std::size_t>(hint)]));
    }
    if (panel) {
        panel->setActive(true);
    }
}

void FirstSteps::hide() {
    showing_ = -1;
    if (panel) {
        panel->setActive(false);
    }
}
