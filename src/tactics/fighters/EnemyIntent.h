#pragma once

#include "tactics/fighters/AiBehavour.h"

#include <cstdint>
#include <vector>

// What one enemy will do in the coming enemies' turn if nothing changes before it acts.
struct EnemyIntent {
    engine::Ref<Player> enemy;
    // Punch (attack), step (move) or wait (none).
    aiState state = aiState::none;
    // Where it stands when it acts, and the cell it punches or steps onto.
    engine::Ref<Grid> from;
    engine::Ref<Grid> target;
    // The hit points its punch takes off the user's fighter.
    int damage = 0;
    // In the opening enemies' turn a punch only turns the enemy to face its target.
    bool squaresUp = false;
};

// The coming enemies' turn, enemy by enemy in their order: each decides, by the rule it acts on,
// on the board as the enemies before it leave it, and the turn stops where theirs would (once the
// user's fighter is down). Nothing is highlighted and nothing moves.
std::vector<EnemyIntent> forecastEnemyTurn();

// The forecast kept from one frame to the next, made again only when something it reads has
// changed: the board's cells and what stands on them, the fighters' cells, hit points and attack,
// the enemies and their order, whose turn it is and which. Each call compares a record of all of
// that with the one the kept forecast was made from, so a view can ask for it every frame.
class EnemyForecast {
public:
    // The forecast for the board as it stands now.
    const std::vector<EnemyIntent>& current();
    // Whether the last call to current made the forecast again.
    bool remade() const { return remade_; }

private:
    std::vector<std::uint64_t> madeFrom_;
    std::vector<std::uint64_t> reading_;
    std::vector<EnemyIntent> intents_;
    bool made_ = false;
    bool remade_ = false;
};
