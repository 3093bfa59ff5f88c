/*
 * Tests the card controller's three piles, meaning draw pile, hand and discard pile, together with
 * the row of widgets that mirrors the hand. A card moves from remainCards to curCards by sendCard,
 * then to usedCards by usedCard or removeAllCurCard, and a shuffle brings the discards back when
 * the draw pile runs out. Pile changes and label texts can be read at once, but a removed widget
 * leaves the row only when a frame has run, so several tests call step between an action and the
 * next check.
 */
#include "engine/time/Random.h"
#include "tactics/cards/DeckFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

using testing_support::DeckFixture;
using Ids = std::vector<int>;

namespace {

class Deck : public DeckFixture {};

Ids sorted(Ids ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The ids of the starting deck in ascending order. Comparing sorted piles with it proves that no
// card was lost or doubled, whatever order the shuffle gave.
const Ids WholeDeck{1, 2, 3, 4, 5, 6, 7, 8, 9};

} // namespace

TEST_F(Deck, StartsWithTheWholeDeckShuffledIntoTheDrawPile) {
    EXPECT_EQ(remainLabel(), "9");
    EXPECT_EQ(usedLabel(), "0");
    EXPECT_EQ(sorted(ids(cards->remainCards)), WholeDeck);
    EXPECT_TRUE(cards->curCards.empty());
    EXPECT_TRUE(cards->usedCards.empty());
}

TEST_F(Deck, TheShuffleEmptiesItsInputAndFollowsTheEngineRandomSource) {
    // Reseeds before each shuffle, so the resulting order depends on the seed alone and not on
    // what earlier code drew from the shared random source.
    auto shuffledWith = [](std::uint32_t seed) {
        engine::Random::initState(seed);
        std::vector<CardRef> deck = startingDeck();
        std::vector<CardRef> shuffled = CardsCtrl::randomSortList(deck);
        // The shuffle takes the list by reference and moves the cards out of it, so a caller must
        // use the returned list.
        EXPECT_TRUE(deck.empty());
        return ids(shuffled);
    };
    Ids first = shuffledWith(7);
    EXPECT_EQ(sorted(first), WholeDeck);
    EXPECT_EQ(shuffledWith(7), first);
    EXPECT_NE(shuffledWith(8), first);
    std::vector<CardRef> none;
    EXPECT_TRUE(CardsCtrl::randomSortList(none).empty());
}

TEST_F(Deck, TheFirstDealTakesTheLastFourCardsOfThePileFromTheEnd) {
    Ids pile = ids(cards->remainCards);
    cards->sendCard(4);

    // With nine cards the deal takes indices 8, 7, 6 and 5 in that order, and the first five cards
    // stay in place.
    EXPECT_EQ(ids(cards->curCards), (Ids{pile[8], pile[7], pile[6], pile[5]}));
    EXPECT_EQ(ids(cards->remainCards), (Ids{pile.begin(), pile.begin() + 5}));
    EXPECT_EQ(remainLabel(), "5");
    std::vector<CardGo*> row = widgets();
    ASSERT_EQ(row.size(), 4u);
    for (std::size_t i = 0; i < row.size(); ++i) {
        // Widget i must show hand card i, since the row is filled in dealing order.
        EXPECT_EQ(row[i]->cardEntity, cards->curCards[i]);
    }
}

TEST_F(Deck, TheThirdTurnRefillsTheDrawPileFromTheShuffledDiscardPile) {
    // Two turns of four cards leave 9 - 8 = 1 card to draw and 8 discarded, so the third deal has
    // to cross the refill.
    for (int turn = 0; turn < 2; ++turn) {
        cards->sendCard(4);
        cards->removeAllCurCard();
        step();
    }
    ASSERT_EQ(cards->remainCards.size(), 1u);
    ASSERT_EQ(cards->usedCards.size(), 8u);
    int lastOfThePile = cards->remainCards.front()->cardID;

    cards->sendCard(4);

    ASSERT_EQ(cards->curCards.size(), 4u);
    // The one card left is dealt before the refill. The 8 discards are then shuffled in and 3 of
    // them dealt, which leaves 5 in the draw pile.
    EXPECT_EQ(cards->curCards.front()->cardID, lastOfThePile);
    EXPECT_EQ(cards->remainCards.size(), 5u);
    EXPECT_TRUE(cards->usedCards.empty());
    EXPECT_EQ(remainLabel(), "5");
    EXPECT_EQ(usedLabel(), "0");
    Ids everywhere = ids(cards->curCards);
    for (const CardRef& card : cards->remainCards) {
        everywhere.push_back(card->cardID);
    }
    EXPECT_EQ(sorted(everywhere), WholeDeck);
    EXPECT_EQ(widgets().size(), 4u);
}

TEST_F(Deck, DealingFromTwoEmptyPilesDealsNothing) {
    // The discard pile is empty at the start as well, so there is nothing to refill from and the
    // deal has to stop by itself.
    cards->remainCards.clear();
    cards->sendCard(4);
    EXPECT_TRUE(cards->curCards.empty());
    EXPECT_TRUE(widgets().empty());
    EXPECT_EQ(remainLabel(), "0");
}

TEST_F(Deck, APlayedCardGoesToTheDiscardPileByItsIdAndEndingTheTurnTakesTheRest) {
    cards->sendCard(4);
    step();
    CardGo* played = widgets()[1];
    int playedId = played->cardEntity->cardID;

    cards->usedCard(played);
    cards->usedCard(played); // no longer in the hand: only the label is written

    EXPECT_EQ(ids(cards->usedCards), Ids{playedId});
    EXPECT_EQ(cards->curCards.size(), 3u);
    EXPECT_EQ(usedLabel(), "1");
    EXPECT_EQ(widgets().size(), 3u);

    // In the same frame the played widget is still a child of the row, on its way out.
    cards->removeAllCurCard();
    EXPECT_TRUE(cards->curCards.empty());
    EXPECT_EQ(cards->usedCards.size(), 4u);
    // The widget's card is read before the next step, while the widget still exists. A count of 1
    // shows that ending the turn did not discard the played card a second time: 1 played + 3 left
    // = 4.
    EXPECT_EQ(std::count(cards->usedCards.begin(), cards->usedCards.end(), played->cardEntity), 1);
    EXPECT_EQ(usedLabel(), "4");
    step();
    EXPECT_EQ(cards->cardsContent->transform()->childCount(), 0);
}

TEST_F(Deck, PastTenWidgetsTheRowIsSqueezedToKeepItsWidth) {
    struct Case {
        int widgets;
        float spacing;
    };
    // The cases must ascend, because the loop below only adds widgets to the same row: 10 at
    // first, then 1, 1 and 2 more.
    const Case cases[] = {{10, 0.0f}, {11, -37.0f}, {12, -42.0f}, {14, -50.0f}};
    std::vector<CardRef> deck = startingDeck();
    for (const Case& c : cases) {
        while (cards->cardsContent->transform()->childCount() < c.widgets) {
            cards->addCurCardUI(deck[0]);
        }
        EXPECT_EQ(cards->layoutGroup->spacing().x, c.spacing) << c.widgets << " widgets";
    }
}

TEST_F(Deck, TheDealAnimationSpreadsTheRowFromMinus200ToExactlyMinus80) {
    cards->sendCard(4);
    EXPECT_EQ(cards->layoutGroup->spacing().x, -200.0f);
    ASSERT_TRUE(cards->tempGo);
    EXPECT_EQ(cards->tempGo->name(), "temp");

    step(10); // still inside the 0.2 s pause
    EXPECT_EQ(cards->layoutGroup->spacing().x, -200.0f);
    // At 60 frames a second this is frame 30, or 0.5 s after the deal, when the row is partly
    // spread. The next 30 frames bring it to 1 s, where the spacing must be exactly the final
    // value.
    step(20);
    EXPECT_GT(cards->layoutGroup->spacing().x, -200.0f);
    EXPECT_LT(cards->layoutGroup->spacing().x, -80.0f);
    step(30);
    EXPECT_EQ(cards->layoutGroup->spacing().x, -80.0f);
}

TEST_F(Deck, SelectingMarksOneWidgetAndEndingTheSelectionUnmarksThemAll) {
    cards->sendCard(3);
    std::vector<CardGo*> row = widgets();

    cards->selectCardGo(row[1]);
    for (CardGo* widget : row) {
        bool chosen = widget == row[1];
        EXPECT_EQ(widget->bgImg->sprite(), chosen ? widget->selectBgSprite : widget->unSelectBgSprite);
        EXPECT_EQ(widget->ApImg->sprite(), chosen ? widget->selectApSprite : widget->unSelectApSprite);
    }
    // Only the chosen widget is passed in, yet the whole row is checked, so the marks must be gone
    // from its neighbours too.
    cards->endSelectCardGo(row[1]);
    for (CardGo* widget : row) {
        EXPECT_EQ(widget->bgImg->sprite(), widget->unSelectBgSprite);
        EXPECT_EQ(widget->ApImg->sprite(), widget->unSelectApSprite);
    }
}
