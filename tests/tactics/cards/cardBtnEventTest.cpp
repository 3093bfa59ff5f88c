/*
 * Tests pressing, dragging and releasing a card in a built level, from the touch to its effect on
 * the board, the hand and the enemies. A press marks the cells in reach as tip, a drag turns the
 * chosen target into operation, and a release plays the card there or sends it back to its slot.
 * Most tests send real touches through the fixture, while a few call the handlers of cardBtnEvent
 * directly to control the exact pointer position or reach. startLevel has to come first, since
 * cards, cells and fighters exist only after it.
 */
#include "tactics/cards/CardLevelFixture.h"
#include "engine/ui/RectTransform.h"
#include "tactics/cards/mDemoEvent.h"

#include <gtest/gtest.h>

#include <algorithm>

using testing_support::CardLevelFixture;
using testing_support::CardLevelLayout;

namespace {

// Tolerance for scales that an animation has brought to their end value.
constexpr float Near = 1e-3f;
constexpr int FifthOfASecond = 13; // frames at 60 fps, with one to spare

// Counts the game-wide card events.
class CardEventLog : public engine::Component {
public:
    void selected(CardGo*) { ++selects; }
    void released(CardGo*) { ++releases; }
    int selects = 0;
    int releases = 0;
};

class CardDrag : public CardLevelFixture {
protected:
    // Must be called before the touches under test, because the log counts only events raised
    // after it was added.
    CardEventLog& listen() {
        auto* log = engine::GameObject::create("CardEventLog")->addComponent<CardEventLog>();
        mDemoEvent::cardSelectEvent.add(log, &CardEventLog::selected);
        mDemoEvent::cardEndSelectEvent.add(log, &CardEventLog::released);
        return *log;
    }

    // A round controller that holds the enemies' turn and does nothing else: it is published
    // but never started.
    void holdEnemyTurn() {
        engine::GameObject* holder = engine::GameObject::create("EnemyTurn");
        // The object stays inactive while the component is added and disabled. Activating it
        // afterwards wakes the component, which publishes it, but a disabled component is not
        // started and so runs no round of its own.
        holder->setActive(false);
        auto* enemyTurn = holder->addComponent<GameCtrl>();
        enemyTurn->setEnabled(false);
        holder->setActive(true);
        enemyTurn->curRound.set(roundEnum::enemy);
    }

    // True when no cell of the board carries a tip or operation mark.
    bool highlightsHidden() {
        for (GridState state : states()) {
            if (state != GridState::none) {
                return false;
            }
        }
        return true;
    }

    // Fills in only the position, which is what the directly called handlers are given to work
    // with in these tests.
    static engine::PointerEventData at(engine::Vector2 position) {
        engine::PointerEventData data;
        data.position = position;
        return data;
    }

    // Writes the cells in list order, for example "[1,2][2,3]", so a comparison checks the order
    // of the list as well as its content.
    static std::string cells(const GridList& list) {
        std::string text;
        for (const engine::Ref<Grid>& g : list) {
            text += "[" + std::to_string(g->x) + "," + std::to_string(g->y) + "]";
        }
        return text;
    }
};

} // namespace

TEST_F(CardDrag, PressingShowsTheReachAndGrowsTheCardAndATapPlaysNothing) {
    startLevel({}, {4}); // the front kick is dealt first: it sits left in the row
    CardGo& kick = *widgetOf(4);
    engine::Transform& face = *pressable(kick).transform();
    engine::Vector2 onCard = faceOf(kick);
    ASSERT_EQ(kick.transform()->siblingIndex(), 0);

    touchDown(onCard);
    step(FifthOfASecond);
    // The growth is animated, so the scale is checked only after the 13 frames have run.
    EXPECT_NEAR(face.localScale().x, 1.3f, Near);
    EXPECT_EQ(cell(1, 2).gridState, GridState::tip);
    EXPECT_EQ(cell(2, 3).gridState, GridState::tip);
    EXPECT_EQ(cells(board->tipGridlist), "[1,2][2,3]");
    EXPECT_EQ(kick.bgImg->sprite(), kick.selectBgSprite);
    EXPECT_EQ(kick.transform()->siblingIndex(), 3) << "drawn above the other cards";
    // The held card has become the last sibling. A working layout group would place it at the end
    // of the row, so the group is off until the release puts the card back at index 0.
    EXPECT_FALSE(cards->layoutGroup->enabled());
    EXPECT_FALSE(PlayerCameraControl::instance->isRotate);

    touchUp(onCard);
    EXPECT_FALSE(PlayerCameraControl::instance->isRotate) << "the orbit comes back 0.2 s after the release";
    step(FifthOfASecond);
    EXPECT_TRUE(PlayerCameraControl::instance->isRotate);
    EXPECT_NEAR(face.localScale().x, 1.0f, Near);
    EXPECT_TRUE(highlightsHidden());
    EXPECT_EQ(kick.bgImg->sprite(), kick.unSelectBgSprite);
    EXPECT_EQ(kick.transform()->siblingIndex(), 0);
    EXPECT_TRUE(cards->layoutGroup->enabled());
    // The finger went up over the card itself and not over a marked cell, so nothing was played
    // and the hand is complete.
    EXPECT_EQ(cards->curCards.size(), 4u);
    EXPECT_TRUE(cards->usedCards.empty());
}

TEST_F(CardDrag, DraggingAFrontKickOntoAnAdjacentEnemyPlaysItOnThatCell) {
    startLevel({}, {4});
    engine::Vector2 from = faceOf(*widgetOf(4));
    engine::Vector2 enemy = screenOf(cell(1, 2));

    touchDown(from);
    dragTo(from, enemy);
    // Only the cell under the finger changes to operation. The other cell in reach keeps its tip
    // mark, so it can still become the target.
    EXPECT_EQ(cell(1, 2).gridState, GridState::operation);
    EXPECT_EQ(cell(2, 3).gridState, GridState::tip);
    EXPECT_EQ(board->getSelectGrid(), &cell(1, 2));
    EXPECT_EQ(cells(board->selectGridList), "[1,2]");
    EXPECT_EQ(faceOf(*widgetOf(4)).x, enemy.x) << "the card follows the finger";

    touchUp(enemy);
    // The card changes piles during the release itself. Its widget is counted only after the next
    // step, when it has left the row.
    EXPECT_TRUE(holds(cards->usedCards, 4));
    EXPECT_FALSE(holds(cards->curCards, 4));
    EXPECT_EQ(cards->curCards.size(), 3u);
    EXPECT_EQ(cards->usedCardsCountText->text(), "1");
    EXPECT_TRUE(highlightsHidden());
    step();
    EXPECT_EQ(widgetCount(), 3);
    EXPECT_EQ(widgetOf(4), nullptr);
}

TEST_F(CardDrag, PlayingTheFrontKickPaysItsMomentumAndHurtsTheEnemy) {
    startLevel({}, {4});
    // Held as a Ref so that the test can check that the fighter still exists after the blow before
    // it reads the hit points.
    engine::Ref<Player> victim = &enemyOn(1, 2);
    engine::Vector2 from = faceOf(*widgetOf(4));
    engine::Vector2 enemy = screenOf(cell(1, 2));
    touchDown(from);
    dragTo(from, enemy);
    touchUp(enemy);
    EXPECT_EQ(player().curAP.value(), 2);
    ASSERT_TRUE(victim);
    // The enemy starts with 25 hit points and the kick takes 6, leaving 19.
    EXPECT_EQ(victim->hp, 25 - 6);
}

TEST_F(CardDrag, ACardTheFighterCannotPayGoesBackToItsSlot) {
    startLevel({}, {4});
    // Emptied before the press. The drag still reaches a valid enemy cell, so lack of points is
    // the only thing that differs from a successful play.
    player().SetCurAP(0);
    engine::Vector2 from = faceOf(*widgetOf(4));
    engine::Vector2 enemy = screenOf(cell(1, 2));

    touchDown(from);
    dragTo(from, enemy);
    touchUp(enemy);
    step();

    EXPECT_TRUE(holds(cards->curCards, 4));
    EXPECT_TRUE(cards->usedCards.empty());
    EXPECT_EQ(widgetCount(), 4);
    // The face is a child of its slot, so a local position of zero means it is back exactly where
    // the slot is.
    EXPECT_TRUE(pressable(*widgetOf(4)).transform()->localPosition() == engine::Vector3::zero());
    EXPECT_EQ(widgetOf(4)->transform()->siblingIndex(), 0);
}

TEST_F(CardDrag, TheCardFadesOutAboveTheHandLineAndBackInBelowIt) {
    startLevel({}, {4});
    CardGo& kick = *widgetOf(4);
    engine::Vector2 from = faceOf(kick);
    touchDown(from);
    auto* hand = static_cast<engine::RectTransform*>(cards->cardsContent->transform());
    // The fade line is the higher of two screen heights: the lowest point of the board and the top
    // edge of the hand row.
    float line = std::max(board->min_Y_Screen_Pos.y, hand->screenRect().yMax());
    ASSERT_LT(from.y, line) << "the hand lies below the line";

    engine::Vector2 above{from.x, line + 5};
    dragTo(from, above, 1);
    step(5);
    // After 5 frames the fade must still be under way, which rules out a card that vanishes at
    // once.
    EXPECT_GT(kick.bgGroup->alpha(), 0.0f);
    // 13 - 6 = 7 more frames make 12 with the 5 above, which is 0.2 s at 60 frames a second.
    step(FifthOfASecond - 6);
    EXPECT_EQ(kick.bgGroup->alpha(), 0.0f);

    engine::Vector2 below{from.x, line - 5};
    // Crossing the line downwards has to start the opposite fade although the finger never left
    // the screen.
    dragTo(above, below, 1);
    step(FifthOfASecond);
    EXPECT_EQ(kick.bgGroup->alpha(), 1.0f);

    touchUp(below);
    EXPECT_EQ(cards->curCards.size(), 4u) << "released away from every highlighted cell";
    EXPECT_TRUE(pressable(kick).transform()->localPosition() == engine::Vector3::zero());
}

TEST_F(CardDrag, OfTwoCellsWithinReachTheLaterInAreaOrderIsTheTarget) {
    startLevel({}, {3}); // a dash
    cardBtnEvent& dash = pressable(*widgetOf(3));
    dash.OnPointerDown(at(faceOf(*widgetOf(3))));
    ASSERT_EQ(cells(board->tipGridlist), "[2,0][2,1][3,2]");

    engine::Vector2 left = screenOf(cell(2, 0));
    engine::Vector2 right = screenOf(cell(2, 1));
    engine::Vector2 between = (left + right) * 0.5f;
    // The midpoint lies half the distance from either cell, and the reach is set to three
    // quarters. If the cells were 100 pixels apart, the finger would be 50 from both with a reach
    // of 75, so both qualify.
    dash.tipDistance = engine::Vector2::distance(left, right) * 0.75f;
    // Keeps the third marked cell out of reach, so the choice is between two cells only.
    ASSERT_GT(engine::Vector2::distance(between, screenOf(cell(3, 2))), dash.tipDistance);
    dash.OnDrag(at(between));

    // Both cells match, and [2,1] follows [2,0] in tipGridlist, so the later match replaces the
    // earlier one.
    EXPECT_EQ(board->getSelectGrid(), &cell(2, 1));
    EXPECT_EQ(cell(2, 1).gridState, GridState::operation);
    EXPECT_EQ(cell(2, 0).gridState, GridState::tip);
    EXPECT_EQ(cell(3, 2).gridState, GridState::tip);
}

TEST_F(CardDrag, AreaCardsActOnTheirWholeAreaOrOnTheLineOfTheirTarget) {
    CardLevelLayout layout;
    layout.enemies = {{0, 2}, {1, 2}, {2, 0}, {2, 3}, {3, 2}};
    startLevel(layout);
    struct Case {
        CardEnum kind;
        std::vector<int> target;
        std::string area;
        std::string result;
        std::string operation; // the cells shown as acted on
    };
    // The order matters here: these strings are compared with lists written out in the board's own
    // area order.
    const std::string All = "[0,2][1,2][2,0][2,3][3,2]";
    const Case cases[] = {
        {CardEnum::XuanFenTui, {1, 2}, "[1,2][2,3][3,2]", "[1,2][2,3][3,2]", "[1,2][2,3][3,2]"},
        {CardEnum::AOE2, {2, 3}, All, All, All},
        {CardEnum::AOE1, {1, 2}, All, "[0,2][1,2]", "[0,2][1,2]"},
        {CardEnum::AOE1, {2, 3}, All, "[2,3]", "[2,3]"},
        {CardEnum::AOE1, {3, 2}, All, "[3,2]", "[3,2]"},
    };
    // Numbers from 101 on keep the added cards apart from dealt ones such as 3 and 4, so widgetOf
    // finds the right widget.
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(cardIconName(c.kind));
        auto card = std::make_shared<Card>(++id, c.kind, CardType::attack, "area", 0, 5);
        // The card bypasses the deal, so the hand list and the row of widgets must both be
        // extended by hand to stay in step.
        cards->curCards.push_back(card);
        cards->addCurCardUI(card);
        step();
        cardBtnEvent& press = pressable(*widgetOf(id));
        press.OnPointerDown(at(faceOf(*widgetOf(id))));
        ASSERT_EQ(cells(board->tipGridlist), c.area);
        press.OnDrag(at(screenOf(cell(c.target[0], c.target[1]))));

        EXPECT_EQ(board->getSelectGrid(), &cell(c.target[0], c.target[1]));
        EXPECT_EQ(cells(board->selectGridList), c.result);
        GridList shown;
        // Collects the marked cells from the board's area list, so what the player sees is checked
        // separately from selectGridList, which holds what the card will act on.
        for (const engine::Ref<Grid>& grid : board->tipGridlist) {
            if (grid->gridState == GridState::operation) {
                shown.push_back(grid);
            }
        }
        EXPECT_EQ(cells(shown), c.operation);
        // Clears the marks and the area without playing the card, so the next case starts from a
        // plain board.
        board->endTipArea();
    }
}

TEST_F(CardDrag, AnAreaCardDraggedOffEveryCellPicksNothing) {
    CardLevelLayout layout;
    layout.enemies = {{0, 2}, {2, 3}};
    startLevel(layout);
    for (CardEnum kind : {CardEnum::AOE1, CardEnum::XuanFenTui}) {
        auto card =
            std::make_shared<Card>(static_cast<int>(kind) + 100, kind, CardType::attack, "area", 0, 5);
        cards->curCards.push_back(card);
        cards->addCurCardUI(card);
        step();
        cardBtnEvent& press = pressable(*widgetOf(card->cardID));
        press.OnPointerDown(at(faceOf(*widgetOf(card->cardID))));
        // A point away from all the marked cells. Even a card that acts on its whole area needs a
        // target under the finger, so no cell may turn to operation.
        press.OnDrag(at({20, 700}));
        EXPECT_EQ(board->getSelectGrid(), nullptr);
        for (const engine::Ref<Grid>& grid : board->tipGridlist) {
            EXPECT_EQ(grid->gridState, GridState::tip);
        }
        board->endTipArea();
    }
}

TEST_F(CardDrag, DuringTheEnemiesTurnACardGrowsButSelectsAndPlaysNothing) {
    startLevel({}, {4});
    // Both the log and the enemies' turn are set up before the touch, since the press is already
    // expected to raise no event.
    CardEventLog& log = listen();
    holdEnemyTurn();
    CardGo& kick = *widgetOf(4);
    engine::Vector2 from = faceOf(kick);
    engine::Vector2 enemy = screenOf(cell(1, 2));

    touchDown(from);
    step(FifthOfASecond);
    // Growing is only feedback for the touch and does not depend on whose turn it is, unlike
    // selecting, dragging and playing.
    EXPECT_NEAR(pressable(kick).transform()->localScale().x, 1.3f, Near);
    dragTo(from, enemy);
    EXPECT_EQ(faceOf(kick).x, from.x) << "the card stays in the hand";
    touchUp(enemy);

    EXPECT_EQ(log.selects, 0);
    EXPECT_EQ(log.releases, 0);
    EXPECT_TRUE(board->tipGridlist.empty());
    EXPECT_TRUE(highlightsHidden());
    EXPECT_TRUE(holds(cards->curCards, 4));
}
