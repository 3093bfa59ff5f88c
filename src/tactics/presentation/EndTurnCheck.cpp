/*
 * Stands between a request to end the turn and the change of round. holdsTheTurn() lets the turn
 * go, or opens the dialog and returns true. Answering yes sets answered_ and repeats the request
 * through GameUICtrl, which comes back to holdsTheTurn() and finds the flag; answering no only
 * closes the dialog.
 */
#include "tactics/presentation/EndTurnCheck.h"

#include "core/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/cards/CardGo.h"
#include "tactics/cards/CardPicker.h"
#include "tactics/cards/CardsCtrl.h"
#include "tactics/fighters/Player.h"
#include "tactics/presentation/GameUICtrl.h"

#include <string>

void EndTurnCheck::awake() {
    instance = this;
}

void EndTurnCheck::start() {
    if (endTurnBtn) {
        endTurnBtn->onClick.add(this, &EndTurnCheck::endTurn);
    }
    if (keepPlayingBtn) {
        keepPlayingBtn->onClick.add(this, &EndTurnCheck::keepPlaying);
    }
    if (dialog) {
        dialog->setActive(false);
    }
}

bool EndTurnCheck::cardLeftToPlay() {
    Player* player = GameCtrl::Instance ? GameCtrl::Instance->mPlayer.get() : nullptr;
    GridsCtrl* board = GridsCtrl::Instance.get();
    if (!player || !player->curGrid || !board || !CardsCtrl::Instance) {
        return false;
    }
    for (CardGo* card : CardsCtrl::Instance->handWidgets()) {
        // A card counts when it can be paid for and has at least one cell in reach from where the
        // fighter stands; the first such card settles it.
        if (card->cardEntity && player->enoughAP(card->cardEntity->AP) &&
            !board->reachArea(*card->cardEntity, *player->curGrid).empty()) {
            return true;
        }
    }
    return false;
}

bool EndTurnCheck::holdsTheTurn() {
    // This comes before the tests, so a picked card is let go even when the turn is not held.
    if (CardPicker::instance) {
        CardPicker::instance->cancel();
    }
    if (answered_) {
        // The answer is used up here, so it covers one request and a later turn can be asked about
        // again.
        answered_ = false;
        return false;
    }
    Player* player = GameCtrl::Instance ? GameCtrl::Instance->mPlayer.get() : nullptr;
    if (!dialog || !Preferences::confirmEndTurn() || !player || player->curAP.value() <= 0 ||
        !cardLeftToPlay()) {
        return false;
    }
    if (message) {
        const int momentum = player->curAP.value();
        message->setText("You still have " + std::to_string(momentum) +
                         " momentum and a card to play.\nEnd your turn?");
    }
    dialog->setActive(true);
    return true;
}

bool EndTurnCheck::isAsking() const {
    return dialog && dialog->activeSelf();
}

void EndTurnCheck::endTurn() {
    if (!isAsking()) {
        return;
    }
    dialog->setActive(false);
    // Set before the call below, which reads it; otherwise the same question would open again.
    answered_ = true;
    if (GameUICtrl::instance) {
        GameUICtrl::instance->endRoundBtnClick();
    }
}

void EndTurnCheck::keepPlaying() {
    if (dialog) {
        dialog->setActive(false);
    }
}
