#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "tactics/cards/CardGo.h"

#include <string>

class Player;

namespace engine {
class RectTransform;
class Text;
} // namespace engine

// Tells what is under the pointer: resting over a card of the hand shows the card's text (as a
// press does), resting over a fighter, or holding a finger on one for half a second, shows its
// name, hit points and state in a panel beside it.
class BoardTooltip : public engine::Component {
public:
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::Text> text;
    // Seconds of real time a finger rests on a fighter before its panel shows.
    float longPress = 0.5f;
    // Screen pixels a resting finger may move.
    float slop = 12.0f;

    // Its name, hit points and what it is doing or about to do.
    static std::string describe(const Player& fighter);
    // The fighter drawn under a screen point, the nearest to the camera; null if none.
    static Player* fighterAt(engine::Vector2 screenPoint);

    void update() override;

private:
    void showCard(CardGo* card);
    void showFighter(Player* fighter, engine::Vector2 at);
    // Where the pointer rests, if it does: the mouse (once it has moved) while no finger is
    // down, or a finger held still on the board long enough.
    bool resting(engine::Vector2& at, bool& overUi);

    engine::Ref<CardGo> describedCard_;
    float touchStart_ = 0.0f;
    engine::Vector2 touchFrom_;
    bool touchOnBoard_ = false;
};
