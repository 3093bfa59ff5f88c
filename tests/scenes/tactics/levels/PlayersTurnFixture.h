#pragma once

#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "scenes/tactics/levels/LevelFixture.h"
#include "tactics/board/GridsCtrl.h"
#include "tactics/cards/CardGo.h"
#include "tactics/cards/CardsCtrl.h"
#include "tactics/cards/cardBtnEvent.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace testing_support {

// A level as it is played, up to the player's first turn: the opening, the enemies' first turn,
// then the deal, with chosen cards dealt first. On the first level the fighter stands on [2, 2]
// and an enemy on [3, 2] next to it. Input comes from scripts, as a person gives it.
class PlayersTurnFixture : public LevelFixture {
public:
    // `firstCards`: card ids, dealt in this order before the rest of the shuffled deck.
    void startPlayersTurn(int level, std::vector<int> firstCards) {
        openLevel(level);
        std::vector<CardRef>& pile = CardsCtrl::Instance->remainCards;
        for (auto id = firstCards.rbegin(); id != firstCards.rend(); ++id) {
            auto found =
                std::find_if(pile.begin(), pile.end(), [&](const CardRef& c) { return c->cardID == *id; });
            std::rotate(found, found + 1, pile.end()); // the top of the pile is dealt first
        }
        for (int frame = 0; frame < 60 * 20 && !playersTurnWithHand(); ++frame) {
            step();
        }
        ASSERT_TRUE(playersTurnWithHand());
        runFor(1.0); // the hand slides in
    }

    bool playersTurnWithHand() const {
        return game->curRound.value() == roundEnum::player && CardsCtrl::Instance->curCards.size() == 4;
    }

    // Plays a script whose times count from now, to its end and half a second more.
    void play(const std::string& script) {
        const double now = runtime().clock().unscaledTime();
        std::string timed;
        double last = 0.0;
        for (std::size_t start = 0; start < script.size();) {
            std::size_t end = script.find('\n', start);
            std::string line = script.substr(start, end - start);
            start = end == std::string::npos ? script.size() : end + 1;
            double at = std::stod(line);
            last = std::max(last, at);
            char when[32];
            std::snprintf(when, sizeof when, "%.4f", now + at);
            timed += when + line.substr(line.find(' ')) + "\n";
        }
        auto parsed = engine::parseInputScript(timed);
        ASSERT_TRUE(std::holds_alternative<engine::InputScript>(parsed)) << timed;
        engine::startInputScript(runtime(), std::get<engine::InputScript>(std::move(parsed)));
        runFor(last + 0.5);
    }

    Grid& cell(int row, int column) { return *GridsCtrl::Instance->GetGrid(row, column); }
    Player& fighterOn(int row, int column) { return *cell(row, column).onGo->getComponent<Player>(); }

    CardGo* card(int cardID) {
        for (CardGo* widget : CardsCtrl::Instance->handWidgets()) {
            if (widget->cardEntity->cardID == cardID) {
                return widget;
            }
        }
        return nullptr;
    }

    // Screen points as input scripts write them: "x y".
    static std::string onScreen(const Grid& cell) {
        return text(engine::Camera::main()->worldToScreenPoint(cell.transform()->position()).xy());
    }
    static std::string onScreen(CardGo& card) {
        auto* face = static_cast<engine::RectTransform*>(
            card.gameObject()->getComponentInChildren<cardBtnEvent>()->transform());
        return text(face->screenRect().center());
    }
    static std::string text(engine::Vector2 at) { return std::to_string(at.x) + " " + std::to_string(at.y); }

    // The arrow key that points, on screen, from the fighter towards a cell.
    std::string arrowTowards(const Grid& target) {
        engine::Camera& camera = *engine::Camera::main();
        engine::Vector2 from =
            camera.worldToScreenPoint(game->mPlayer->curGrid->transform()->position()).xy();
        engine::Vector2 way = camera.worldToScreenPoint(target.transform()->position()).xy() - from;
        if (std::abs(way.x) > std::abs(way.y)) {
            return way.x > 0 ? "RightArrow" : "LeftArrow";
        }
        return way.y > 0 ? "UpArrow" : "DownArrow";
    }

    bool reachShown() {
        for (const GridList& row : GridsCtrl::Instance->gridList) {
            for (const engine::Ref<Grid>& grid : row) {
                if (grid->gridState != GridState::none) {
                    return true;
                }
            }
        }
        return false;
    }
};

} // namespace testing_support
