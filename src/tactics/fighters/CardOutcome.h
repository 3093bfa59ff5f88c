#pragma once

#include "tactics/board/GridsCtrl.h"

#include <vector>

class Player;

// What playing a card would do to one fighter.
struct FighterOutcome {
    engine::Ref<Player> fighter;
    int hpBefore = 0;
    int hpAfter = 0;
    // Where it would be knocked to: one cell, or both when a kick may carry it one or two cells;
    // a door cell among them takes it off the board.
    GridList landings;
    // Where the player of the card would travel to.
    engine::Ref<Grid> movesTo;

    bool knockedOut() const { return hpBefore > 0 && hpAfter <= 0; }
    bool mayLeaveThroughADoor() const;
    bool changes() const { return hpAfter != hpBefore || !landings.empty() || movesTo; }
};

// What playing a card on its cells would do, by the rules that then act.
struct CardOutcome {
    std::vector<FighterOutcome> fighters;
    int momentumGained = 0;

    // Null when the card would leave that fighter as it is.
    const FighterOutcome* of(const Player& fighter) const;
    bool noEffect() const;
};
