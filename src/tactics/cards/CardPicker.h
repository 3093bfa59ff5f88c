#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "tactics/board/GridsCtrl.h"
#include "tactics/cards/CardGo.h"

class cardBtnEvent;

// Click and key play of the hand. A card is picked with a click on it or its key (1 to 4): its
// reach shows as it does while the card is pressed, and stays. A cell of the reach is then aimed
// at, with the pointer over it or the arrow keys, and the card played there with a click on the
// cell or Enter, through the same card events, drop result and round controller as a drag.
// A second click on the card, its key again, a right click or Esc lets it go.
class CardPicker : public engine::Component {
public:
    static inline engine::Ref<CardPicker> instance;

    CardGo* picked() const { return picked_.get(); }
    Grid* aimed() const { return aimed_.get(); }

    // A click on a card of the hand: picks it, or lets it go when it is the one picked.
    void cardTapped(CardGo& card);
    // The key of the index-th card of the row, from 0; false when the row has no such card.
    bool pickAt(int index);
    // Lets the picked card go and clears its reach; false when none was picked.
    bool cancel();
    // Aims at a cell of the reach (none: at no cell).
    void aim(Grid* cell);
    // Aims at the cell of the reach under a screen point, if any.
    void aimAtPointer(engine::Vector2 screenPoint);
    // Aims at the cell of the reach that lies next in a direction on screen from the one aimed
    // at (or from the player's fighter).
    void aimToward(engine::Vector2 direction);
    // Plays the picked card on the cell aimed at; false when there is none.
    bool playAimed();
    // Plays the picked card on the cell of its reach under a screen point; false when there is
    // none there.
    bool clickBoard(engine::Vector2 screenPoint);

    void awake() override;
    void start() override;
    void update() override;

private:
    void pick(CardGo& card);
    void forget();
    cardBtnEvent* pressable() const;
    void cardSelected(CardGo* card);
    void cardReleased(CardGo* card);

    engine::Ref<CardGo> picked_;
    engine::Ref<Grid> aimed_;
    // Set while the picker raises a card event itself.
    bool raising_ = false;
    // The picked card was released: by a tap, which a click then follows, or at the end of a drag.
    bool releasedPicked_ = false;
};
