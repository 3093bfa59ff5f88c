/*
 * Checks what a card widget shows, how it fades, and how its cost colour follows the fighter's
 * action points. The widget tests add single cards to the hand and read the newest widget, while
 * the cost test starts a whole level so that there is a fighter to pay.
 */
#include "tactics/cards/DeckFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using testing_support::CardLevelFixture;
using testing_support::DeckFixture;

namespace {

class CardWidget : public DeckFixture {
protected:
    CardGo& dealt(CardEnum kind, int AP, int attack) {
        auto card = std::make_shared<Card>(50, kind, CardType::attack, "Name", AP, attack);
        cards->addCurCardUI(card);
        return *widgets().back();
    }
    float alpha(const CardGo& widget) const { return widget.bgGroup->alpha(); }
};

class CardCost : public CardLevelFixture {};

// Compares with a small tolerance, since colour channels are floats and may differ by rounding.
bool sameColor(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-6f && std::abs(a.g - b.g) < 1e-6f && std::abs(a.b - b.b) < 1e-6f &&
           std::abs(a.a - b.a) < 1e-6f;
}

const engine::Color Black{0, 0, 0, 1};
const engine::Color Red{0.69803923f, 0.3137255f, 0.3137255f, 1};

} // namespace

TEST_F(CardWidget, ShowsItsCardsNameCostDamageAndTheIconOfItsKind) {
    CardGo& kick = dealt(CardEnum::Front_Kick, 1, 6);
    EXPECT_EQ(kick.cardName->text(), "Name");
    EXPECT_EQ(kick.AP->text(), "1");
    EXPECT_EQ(kick.attack->text(), "6");
    ASSERT_TRUE(kick.icon->sprite());
    EXPECT_EQ(kick.icon->sprite()->name, "Front_Kick");
    EXPECT_EQ(kick.bgImg->sprite(), kick.unSelectBgSprite);
    EXPECT_EQ(kick.ApImg->sprite(), kick.unSelectApSprite);

    EXPECT_FALSE(dealt(CardEnum::none, 0, 0).icon->sprite());
    EXPECT_FALSE(dealt(CardEnum::XueYao, 0, 0).icon->sprite()) << "no picture of that name in the scene";
}

TEST_F(CardWidget, HidingAndShowingFadeTheWholeCardInAFifthOfASecond) {
    CardGo& card = dealt(CardEnum::Dash, 0, 0);
    card.hide();
    EXPECT_EQ(card.bganim, bgAnim::hiding);
    // A fifth of a second is 12 frames at 60 fps, so six frames land midway through the fade.
    step(6);
    float halfway = alpha(card);
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    card.hide(); // already hiding: the fade runs on, not from the start
    // Six and seven frames make 13, one more than the fade needs. Had the second hide started
    // over, seven frames would not be enough to reach zero.
    step(7);
    EXPECT_EQ(alpha(card), 0.0f);
    EXPECT_EQ(card.bganim, bgAnim::none);

    card.show();
    // Three frames show only part of the card, so hide has to reverse a fade that is still
    // running.
    step(3);
    card.hide(); // turns back before the card is fully shown
    EXPECT_EQ(card.bganim, bgAnim::hiding);
    step(13);
    EXPECT_EQ(alpha(card), 0.0f);
    card.show();
    step(13);
    EXPECT_EQ(alpha(card), 1.0f);
}

TEST_F(CardCost, TheCostTurnsRedWhenTheFighterCannotPayIt) {
    // Putting these ids on top of the draw pile makes them the four cards dealt, so widgetOf finds
    // a widget for each one.
    startLevel({}, {2, 3, 4, 9}); // costs 3, 0, 1 and 1
    auto costColours = [&] {
        std::vector<bool> red;
        for (int id : {2, 3, 4, 9}) {
            engine::Color colour = widgetOf(id)->AP->color();
            // Rules out any third colour, so a false entry in the result really means black.
            EXPECT_TRUE(sameColor(colour, Red) || sameColor(colour, Black)) << "card " << id;
            red.push_back(sameColor(colour, Red));
        }
        return red;
    };
    EXPECT_EQ(costColours(), (std::vector<bool>{false, false, false, false})) << "the turn starts with 3";
    player().SetCurAP(0);
    EXPECT_EQ(costColours(), (std::vector<bool>{true, false, true, true}));
    player().SetCurAP(2);
    // Two points pay for the costs 0, 1 and 1 but not for 3, so only card 2 stays red.
    EXPECT_EQ(costColours(), (std::vector<bool>{true, false, false, false}));
    player().SetCurAP(3);
    EXPECT_EQ(costColours(), (std::vector<bool>{false, false, false, false}));
}
