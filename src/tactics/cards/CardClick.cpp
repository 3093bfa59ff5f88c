/*
 * Recognises a tap on a card and passes it to CardPicker, while keeping the card's key label and
 * dimmer current. The dimmer follows the player's curAP through a subscription, whereas the label
 * is worked out anew each frame from the card's place in the hand.
 */
#include "tactics/cards/CardClick.h"

#include "engine/ui/Text.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/cards/CardGo.h"
#include "tactics/cards/CardPicker.h"
#include "tactics/cards/CardsCtrl.h"
#include "tactics/fighters/Player.h"

#include <string>

void CardClick::start() {
    Player* player = GameCtrl::Instance ? GameCtrl::Instance->mPlayer.get() : nullptr;
    if (!player) {
        return;
    }
    apSubscription_ = player->curAP.subscribe([this](const int& momentum) {
        if (dimmer && cardGo && cardGo->cardEntity) {
            dimmer->setActive(momentum < cardGo->cardEntity->AP);
        }
    });
}

// The row reorders itself as cards are dealt, played and pressed.
void CardClick::lateUpdate() {
    if (!keyLabel || !CardsCtrl::Instance) {
        return;
    }
    // Stays empty for a card beyond the first four places or not in the row, which blanks its
    // label. Index 0 shows as 1.
    std::string key;
    std::vector<CardGo*> row = CardsCtrl::Instance->handWidgets();
    for (std::size_t i = 0; i < row.size() && i < Keys; ++i) {
        if (row[i] == cardGo.get()) {
            key = std::to_string(i + 1);
        }
    }
    // Runs every frame, so the text is set only when it differs.
    if (keyLabel->text() != key) {
        keyLabel->setText(key);
    }
}

void CardClick::onPointerDown(const engine::PointerEventData& data) {
    pressedAt_ = data.position;
}

// After the card's own release, which has cleared what the press showed.
void CardClick::onPointerUp(const engine::PointerEventData& data) {
    if (cardGo && CardPicker::instance && engine::Vector2::distance(data.position, pressedAt_) <= tapSlop) {
        CardPicker::instance->cardTapped(*cardGo);
    }
}
