/*
 * Drives whole player's turns with short input scripts of timed clicks, drags and key presses,
 * then reads the outcome from the game's controllers. The fixture opens a turn with a known card
 * in hand and remembers the enemy it should hit. Scripts that contain screen positions are built
 * just before they are played, because those positions exist only once the level is running. The
 * tests cover playing a card, letting go of a picked one, ending the turn, dimming and skipping
 * the close-up.
 */
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "scenes/menu/PauseMenu.h"
#include "scenes/tactics/levels/PlayersTurnFixture.h"
#include "tactics/cards/CardClick.h"
#include "tactics/cards/CardGo.h"
#include "tactics/cards/CardPicker.h"
#include "tactics/cards/CardsCtrl.h"
#include "tactics/presentation/EndTurnCheck.h"
#include "tactics/presentation/TimeLineCtrl.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr int FrontKick = 4; // a card of the deck: 1 momentum, 6 damage, reach 1

class ClickAndKeyPlay : public testing_support::PlayersTurnFixture {
public:
    // Looks the victim up again with every start, so a test that starts several turns in a loop
    // checks the fighter of the current one.
    void startPlayersTurn() {
        PlayersTurnFixture::startPlayersTurn(1, {FrontKick});
        victim = &fighterOn(3, 2);
    }
    CardGo* kick() { return card(FrontKick); }
    // True only when the whole play went through: the victim falls from 25 to 19 hit points, the
    // player keeps 2 momentum, the card has left the hand and it lies in the used pile. A play
    // that did just part of this counts as failed.
    bool kickPlayed() {
        return victim && victim->hp == 25 - 6 && game->mPlayer->curAP.value() == 2 && !kick() &&
               std::any_of(CardsCtrl::Instance->usedCards.begin(), CardsCtrl::Instance->usedCards.end(),
                           [](const CardRef& c) { return c->cardID == FrontKick; });
    }

    engine::Ref<Player> victim;
};

// The same play by drag, by two clicks and by keys: each pays the momentum, hurts the enemy and
// sends the card to the used pile, through the same round controller.
TEST_F(ClickAndKeyPlay, ADragTwoClicksAndKeysPlayTheSameCardTheSameWay) {
    struct Way {
        const char* name;
        // A plain function pointer, so the lambdas may capture nothing and get the fixture as
        // their argument.
        std::string (*script)(ClickAndKeyPlay&);
    };
    const Way ways[] = {
        {"drag",
         [](ClickAndKeyPlay& t) {
             return "0.1 drag " + onScreen(*t.kick()) + " " + onScreen(t.cell(3, 2)) + " 0.4";
         }},
        {"clicks",
         [](ClickAndKeyPlay& t) {
             return "0.1 click " + onScreen(*t.kick()) + "\n0.4 click " + onScreen(t.cell(3, 2));
         }},
        {"keys",
         [](ClickAndKeyPlay& t) {
             // The first number key picks the card, the arrow aims at the enemy's cell and Return
             // confirms.
             return "0.1 key Alpha1\n0.3 key " + t.arrowTowards(t.cell(3, 2)) + "\n0.5 key Return";
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        startPlayersTurn();
        // The drag and click scripts dereference this card, so its absence has to end the test
        // here.
        ASSERT_TRUE(kick());
        play(way.script(*this));
        EXPECT_TRUE(kickPlayed());
        EXPECT_FALSE(CardPicker::instance->picked());
    }
}

TEST_F(ClickAndKeyPlay, APickGoesWithASecondClickItsKeyARightClickOrEsc) {
    startPlayersTurn();
    auto* menu = engine::GameObject::find("PauseMenu")->getComponent<scenes::PauseMenu>();
    struct LetGo {
        const char* name;
        std::string (*script)(ClickAndKeyPlay&);
    };
    const LetGo ways[] = {
        {"second click",
         [](ClickAndKeyPlay& t) {
             return "0.1 click " + onScreen(*t.kick()) + "\n0.4 click " + onScreen(*t.kick());
         }},
        {"key again", [](ClickAndKeyPlay&) { return std::string("0.1 key Alpha1\n0.3 key Alpha1"); }},
        {"right click",
         [](ClickAndKeyPlay& t) { return "0.1 key Alpha1\n0.3 rightclick " + onScreen(t.cell(0, 0)); }},
        {"Esc", [](ClickAndKeyPlay&) { return std::string("0.1 key Alpha1\n0.3 key Escape"); }},
    };
    // The ways run one after another in the same turn, without a restart. That works because none
    // of them may play a card, which the hand size of 4 confirms after each.
    for (const LetGo& way : ways) {
        SCOPED_TRACE(way.name);
        // Shows first that the key really picks and lights up the reach; otherwise the checks
        // after letting go could pass without a pick.
        play("0.1 key Alpha1");
        ASSERT_TRUE(CardPicker::instance->picked());
        EXPECT_TRUE(reachShown());
        play("0.1 key Alpha1"); // let go, to start each way afresh
        play(way.script(*this));
        EXPECT_FALSE(CardPicker::instance->picked());
        EXPECT_FALSE(reachShown());
        // Esc has two uses, and letting go of a pick must not open the menu with the same press.
        EXPECT_FALSE(menu->isOpen());
        EXPECT_EQ(CardsCtrl::Instance->curCards.size(), 4u) << "nothing played";
    }
    play("0.1 key Escape");
    EXPECT_TRUE(menu->isOpen()) << "with nothing picked, Esc opens the menu";
}

TEST_F(ClickAndKeyPlay, EndingTheTurnWithPlayLeftAsksOnceAndTheKeyAnswers) {
    startPlayersTurn();
    play("0.1 key E");
    ASSERT_TRUE(EndTurnCheck::instance->isAsking());
    EXPECT_EQ(game->curRound.value(), roundEnum::player);
    // Esc answers no: the question goes away and the turn stays with the player. Space followed by
    // E then hands the round to the enemy and empties the hand.
    play("0.1 key Escape");
    EXPECT_FALSE(EndTurnCheck::instance->isAsking());
    EXPECT_EQ(game->curRound.value(), roundEnum::player);
    play("0.1 key Space\n0.3 key E");
    EXPECT_EQ(game->curRound.value(), roundEnum::enemy);
    EXPECT_TRUE(CardsCtrl::Instance->curCards.empty());
}

TEST_F(ClickAndKeyPlay, CardsTheMomentumCannotPayForAreDimmed) {
    startPlayersTurn();
    auto dimmed = [](CardGo& card) {
        return card.gameObject()->getComponentInChildren<CardClick>()->dimmer->activeSelf();
    };
    ASSERT_TRUE(kick());
    EXPECT_FALSE(dimmed(*kick()));
    // The dimming is checked without a step in between, so it has to follow the momentum change at
    // once.
    game->mPlayer->SetCurAP(0);
    EXPECT_TRUE(dimmed(*kick()));
    for (CardGo* card : CardsCtrl::Instance->handWidgets()) {
        // With no momentum left, a card is dimmed exactly when it costs something; a free card
        // stays bright.
        EXPECT_EQ(dimmed(*card), card->cardEntity->AP > 0) << card->cardEntity->cardName;
    }
}

TEST_F(ClickAndKeyPlay, AClickSkipsTheSlowMotionCloseUpAfterABlow) {
    startPlayersTurn();
    play("0.1 key Alpha1\n0.3 key " + arrowTowards(cell(3, 2)) + "\n0.4 key Return");
    ASSERT_TRUE(kickPlayed());
    // The close-up lasts its length in slowed time; half a second of real time is well inside it.
    ASSERT_TRUE(TimeLineCtrl::instance->playingSlowMotion());
    ASSERT_LT(engine::Time::timeScale(), 1.0f);
    // Time 0.0 sends the click straight away, while the close-up is still running. Skipping must
    // also bring the time scale back to 1, or the game would go on in slow motion.
    play("0.0 click 640 360");
    EXPECT_FALSE(TimeLineCtrl::instance->playingSlowMotion());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

} // namespace
