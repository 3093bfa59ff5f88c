#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "scenes/tactics/levels/LevelFixture.h"
#include "tactics/board/GridsCtrl.h"
#include "tactics/cards/CardGo.h"
#include "tactics/cards/CardsCtrl.h"
#include "tactics/cards/cardBtnEvent.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;

// A level of the real scenes with its player's turn begun at once and one card widget of each
// kind of the starting deck, dropped by hand through the widget's pointer handlers.
class CardDrop : public testing_support::LevelFixture {
protected:
    void open(int level) {
        openLevel(level);
        game->SetCurRound(roundEnum::player);
        step();
    }

    cardBtnEvent& widgetFor(const CardRef& card) {
        engine::GameObject* widget =
            engine::instantiate(CardsCtrl::Instance->cardPrefab, CardsCtrl::Instance->cardsContent->transform());
        widget->getComponent<CardGo>()->init(card);
        step();
        return *widget->getComponentInChildren<cardBtnEvent>(true);
    }

    static engine::PointerEventData at(Vector2 position) {
        engine::PointerEventData data;
        data.position = position;
        return data;
    }

    static Vector2 onScreen(const Grid& cell) {
        return engine::Camera::main()->worldToScreenPoint(cell.transform()->position()).xy();
    }

    // Moves the player's fighter onto `cell`, which must be empty.
    void standOn(Grid& cell) {
        Player& player = *game->mPlayer;
        player.curGrid->setGridType(GridType::none, nullptr);
        cell.setGridType(GridType::player, player.gameObject());
        player.initGrid(&cell);
    }

    // Every cell of the card's reach from every empty cell the player can stand on, each dropped
    // on at its centre; returns the cells that picked another cell, or none.
    std::string misses(cardBtnEvent& button) {
        std::string missed;
        for (const engine::Ref<Grid>& stand : GridsCtrl::Instance->GetGrid(GridType::none)) {
            standOn(*stand);
            button.OnPointerDown(at(onScreen(*stand)));
            GridList reach = GridsCtrl::Instance->tipGridlist;
            for (const engine::Ref<Grid>& cell : reach) {
                button.OnDrag(at(onScreen(*cell)));
                if (GridsCtrl::Instance->selectGrid.get() != cell.get()) {
                    missed += " [" + std::to_string(cell->x) + "," + std::to_string(cell->y) + "]";
                }
            }
            button.OnPointerUp(at(onScreen(*stand)));
            GridsCtrl::Instance->selectGrid = nullptr;
        }
        return missed;
    }
};

TEST_F(CardDrop, ADropOnACellsCentrePicksThatCellForEveryCardOnBothBoards) {
    for (int level : {1, 2}) {
        open(level);
        for (const CardRef& card : startingDeck()) {
            EXPECT_EQ(misses(widgetFor(card)), "") << "level " << level << ", " << card->cardName;
        }
    }
}

} // namespace
