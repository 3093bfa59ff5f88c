#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "tactics/cards/Card.h"

#include <map>
#include <vector>

class CardGo;
class Grid;

// Plays the tactics game the way a person would, through the real input path: in each of the
// player's turns it drags the most useful card it can pay onto a highlighted cell, ends the turn
// when nothing useful is left, and on the result screen goes on to the next level (or tries the
// same one again). It drives the headless demo and the end-to-end tests.
class AutoPlayer : public engine::Component {
public:
    // How one level went: its number, whether it was won, lost or is still being played, the
    // player's turns it took, the fighter's hit points at its end and the cards it played.
    struct LevelResult {
        enum class Outcome { won, lost, playing };
        int level = 0;
        Outcome outcome = Outcome::playing;
        int turns = 0;
        int hp = 0;
        std::map<CardEnum, int> cardsPlayed;
    };

    // Seconds of game time to let a played card's blow, knock-back and cut-scene finish.
    float settleTime = 1.6f;
    // The levels played to their end, in order.
    std::vector<LevelResult> finished;

    // The levels played to their end, and the level in play now, if any.
    std::vector<LevelResult> results() const;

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
    LevelResult levelInPlay() const;
    Play bestPlay() const;
    float score(const CardGo& card, const Grid& target) const;

    // Between the result screen and the next level's start: the level just finished is no longer
    // in play.
    bool leaving_ = false;
    // The cards played in the level in play, by kind.
    std::map<CardEnum, int> played_;
};
