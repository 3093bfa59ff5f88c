#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "scenes/tactics/levels/LevelFixture.h"
#include "tactics/board/GridsCtrl.h"
#include "tactics/cards/CardGo.h"
#include "tactics/cards/CardsCtrl.h"
#include "tactics/cards/cardBtnEvent.h"
#include "tactics/presentation/TimeLineCtrl.h"
#include "engine/timeline/PlayableDirector.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Vector2;

// A level of the real scenes with its player's turn begun at once and one card widget of each
// kind of the starting deck, dropped by hand through the widget's pointer handlers.
class CardDrop : public testing_support::LevelFixture {
protected:
    void open(int level, int width = 1280, int height = 720) {
        runtime().application().screenWidth = width;
        runtime().application().screenHeight = height;
        openLevel(level);
        // Cut short, the opening hands the camera to the board view the player plays in.
        TimeLineCtrl::instance->playable_StartGame->stop();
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

// Window sizes in pixels: the usual one, a small one and a phone held upright.
const std::pair<int, int> Windows[] = {{1280, 720}, {800, 450}, {720, 1280}};

TEST_F(CardDrop, ADropOnACellsCentrePicksThatCellForEveryCardOnBothBoards) {
    for (auto [width, height] : Windows) {
        for (int level : {1, 2}) {
            open(level, width, height);
            for (const CardRef& card : startingDeck()) {
                EXPECT_EQ(misses(widgetFor(card)), "")
                    << width << " x " << height << ", level " << level << ", " << card->cardName;
            }
        }
    }
}

TEST_F(CardDrop, ACardFadesOnlyOnceItIsDraggedAboveTheHandOnBothBoards) {
    for (auto [width, height] : Windows) {
        for (int level : {1, 2}) {
            open(level, width, height);
            cardBtnEvent& button = widgetFor(startingDeck().front());
            CardGo& widget = *button.cardGo;
            auto* hand = static_cast<engine::RectTransform*>(CardsCtrl::Instance->cardsContent->transform());
            const float handTop = hand->screenRect().yMax();
            const float x = static_cast<float>(width) / 2;
            button.OnPointerDown(at({x, handTop - 1}));
            const float line = std::max(handTop, GridsCtrl::Instance->min_Y_Screen_Pos.y);
            const std::string where = std::to_string(width) + " x " + std::to_string(height) + ", level " +
                                      std::to_string(level);

            button.OnDrag(at({x, handTop - 1}));
            runFor(0.3);
            EXPECT_FLOAT_EQ(widget.bgGroup->alpha(), 1.0f) << where << ", just below the hand's top";
            button.OnDrag(at({x, line + 1}));
            runFor(0.3);
            EXPECT_FLOAT_EQ(widget.bgGroup->alpha(), 0.0f) << where << ", above the hand and the board's line";
            button.OnPointerUp(at({x, line + 1}));
        }
    }
}

} // namespace
