#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

class CardGo;
class Grid;

// Plays the tactics game the way a person would, through the real input path: in each of the
// player's turns it drags the most useful card it can pay onto a highlighted cell, ends the turn
// when nothing useful is left, and on the result screen goes on to the next level (or tries the
// same one again). It drives the headless demo and the end-to-end tests.
class AutoPlayer : public engine::Component {
public:
    // Seconds of game time to let a played card's blow, knock-back and cut-scene finish.
    float settleTime = 1.6f;
    int levelsPlayed = 0;

    void start() override;

private:
    struct Play {
        engine::Ref<CardGo> card;
        engine::Ref<Grid> target;
        float score = 0.0f;
    };

    engine::Routine playForever();
    engine::Routine takeTurn();
    engine::Routine leaveResultScreen();
    engine::Routine drag(engine::Vector2 from, engine::Vector2 to);
    engine::Routine tap(engine::Vector2 at);
    engine::Routine settle();
    Play bestPlay() const;
    float score(const CardGo& card, const Grid& target) const;
};
