/*
 * Checks the plain card data without a runtime or a scene: the reach rules a card derives from its
 * kind when it is constructed, and the contents of the starting deck.
 */
#include "tactics/cards/Card.h"

#include <gtest/gtest.h>

#include <set>

TEST(Card, TheKindFixesReachAreaAndDescription) {
    struct Case {
        CardEnum kind;
        int distance;
        // Says how distance is compared: 2 with equal means exactly two cells away, and 2 with
        // greater means beyond two.
        distanceOperation operation;
        bool isAOE;
    };
    const Case cases[] = {
        {CardEnum::Jump_Kick, 2, distanceOperation::equal, false},
        {CardEnum::Throwing_Knife, 2, distanceOperation::greater, false},
        {CardEnum::Dash, 2, distanceOperation::less, false},
        {CardEnum::GrabHead, 1, distanceOperation::equal, false},
        {CardEnum::XuanFenTui, 1, distanceOperation::less, true},
        {CardEnum::AOE1, 1, distanceOperation::greater, true},
        {CardEnum::AOE2, 1, distanceOperation::greater, true},
        {CardEnum::Punch, 1, distanceOperation::equal, false},
        {CardEnum::Move, 0, distanceOperation::equal, false},
        {CardEnum::none, 0, distanceOperation::equal, false},
    };
    for (const Case& c : cases) {
        // The other arguments stay the same for every row, so any difference comes from the kind.
        // Its icon name labels a failure.
        Card card(1, c.kind, CardType::attack, "x", 0, 0);
        EXPECT_EQ(card.distance, c.distance) << cardIconName(c.kind);
        EXPECT_EQ(card.operation, c.operation) << cardIconName(c.kind);
        EXPECT_EQ(card.isAOE, c.isAOE) << cardIconName(c.kind);
    }
    EXPECT_TRUE(Card(1, CardEnum::Move, CardType::move, "m", 0, 0).describe.empty());
    EXPECT_EQ(Card(1, CardEnum::Punch, CardType::attack, "p", 0, 8).describe, "ai");
}

TEST(Card, TheStartingDeckHoldsNineCardsOnceEach) {
    std::vector<CardRef> deck = startingDeck();
    ASSERT_EQ(deck.size(), 9u);
    // A set drops duplicates, so nine cards that yield the ids 1 to 9 prove that no id occurs
    // twice.
    std::set<int> ids;
    for (const CardRef& card : deck) {
        ids.insert(card->cardID);
        EXPECT_FALSE(card->isAOE);
    }
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Reading index 8 relies on the size assertion above, which ends the test if the deck is
    // shorter. These checks also fix the deck's order.
    EXPECT_EQ(deck[8]->cardName, "Takedown");
    EXPECT_EQ(deck[8]->card, CardEnum::GrabHead);
    EXPECT_EQ(deck[1]->AP, 3);
}
