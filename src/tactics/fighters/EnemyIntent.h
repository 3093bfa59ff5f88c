#pragma once

#include "tactics/fighters/AiBehavour.h"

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
