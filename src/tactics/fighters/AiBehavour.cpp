/*
 * Runs one enemy's turn as a chain of timed steps. AiBehaviour2 asks decide for an attack or a
 * move, and waitToAction leaves the reach highlighted for half a second before AiState carries the
 * choice out. Acting or waiting, the enemy then goes through IEendAction, which a second later
 * calls endBehaviour to pass the turn on through GameCtrl. A new branch has to end in IEendAction
 * as well, or the enemy round stalls. decide changes no member, so a forecast can share it.
 */
#include "tactics/fighters/AiBehavour.h"

#include "tactics/board/GameCtrl.h"
#include "tactics/fighters/Player.h"

#include <memory>

namespace {

// The enemy's own cards cost nothing and never enter the deck.
CardRef punchReachCard(int attack) {
    return std::make_shared<Card>(1002, CardEnum::Punch, CardType::attack, "Punch", 0, attack);
}
CardRef stepReachCard() {
    return std::make_shared<Card>(1001, CardEnum::Dash, CardType::move, "Dash", 0, 0);
}

// Compares board coordinates, so two different Grid objects for one position count as the same
// cell.
bool sameCell(const Grid& a, const Grid& b) {
    return a.x == b.x && a.y == b.y;
}

// The last cell of the path within reach; failing that, the reachable cell nearest to the user.
Grid* stepTarget(const GridList& path, const GridList& moveCells, const Grid& userCell) {
    // Neither list may hold a null cell, as both are dereferenced unchecked. The result is null
    // only when `moveCells` is empty.
    engine::Vector3 goal = userCell.transform()->position();
    Grid* target = nullptr;
    float best = 0.0f;
    for (const engine::Ref<Grid>& cell : moveCells) {
        float distance = engine::Vector3::distance(cell->transform()->position(), goal);
        // The strict comparison keeps the earlier cell on a tie.
        if (!target || distance < best) {
            target = cell.get();
            best = distance;
        }
    }
    for (const engine::Ref<Grid>& step : path) {
        for (const engine::Ref<Grid>& cell : moveCells) {
            if (sameCell(*step, *cell)) {
                target = step.get();
                // Leaves the inner loop only, so later path steps can still replace the target:
                // for a path A, B, C with A and B in reach, the result is B.
                break;
            }
        }
    }
    return target;
}

} // namespace

CardRef AiBehavour::playedPunchCard(int attack) {
    return std::make_shared<Card>(1000, CardEnum::Punch, CardType::attack, "", 0, attack);
}

// The step is played as a Move card, although its reach was asked for with a Dash card.
CardRef AiBehavour::playedStepCard() {
    return std::make_shared<Card>(1000, CardEnum::Move, CardType::move, "", 0, 0);
}

void AiBehavour::start() {
    aiPlayer = getComponent<Player>();
}

void AiBehavour::AiBehaviour2(Player* userPlayer) {
    // No routine starts here, so this enemy does not pass the turn on when the user's fighter is
    // down or off the board.
    if (!userPlayer || userPlayer->hp <= 0 || !userPlayer->curGrid) {
        return;
    }
    if (!aiPlayer) {
        aiPlayer = getComponent<Player>(); // an enemy added this frame has not started yet
    }
    GridsCtrl* board = GridsCtrl::Instance.get();
    Grid* own = aiPlayer ? aiPlayer->curGrid.get() : nullptr;
    if (!own || !board) {
        startRoutine(IEendAction(aiState::none, 1.0f));
        return;
    }
    Decision decision = decide(*own, *userPlayer->curGrid,
                               [board](const Card& card, const Grid& from) { return board->tipArea1(card, from); });
    if (decision.state == aiState::none) {
        startRoutine(IEendAction(aiState::none, 1.0f));
        return;
    }
    startRoutine(waitToAction(decision.state, decision.target, decision.shownCells, 0.5f));
}

AiBehavour::Decision AiBehavour::decide(Grid& own, const Grid& userCell, const ReachQuery& reach) const {
    // An enemy added this frame has not started yet, so its fighter is looked up here.
    const Player* self = aiPlayer ? aiPlayer.get() : getComponent<Player>();
    const int attack = self ? self->attack : 0;
    // Copies: each reach query may replace the board's live list.
    GridList attackCells = reach(*punchReachCard(attack), own);
    // Attacking comes first: a path is looked for only when no cell is in punch reach. The first
    // cell of the reach becomes the target.
    if (!attackCells.empty()) {
        return {aiState::attack, attackCells.front(), attackCells};
    }
    GridList path = GridsCtrl::Instance->findViableWay1(own, userCell);
    GridList moveCells = reach(*stepReachCard(), own);
    if (moveCells.empty()) {
        return {};
    }
    return {aiState::move, stepTarget(path, moveCells, userCell), moveCells};
}

// The parameters are taken by value because the routine resumes after AiBehaviour2 has returned
// and its Decision is gone.
engine::Routine AiBehavour::waitToAction(aiState state, engine::Ref<Grid> targetGrid, GridList tipGrids,
                                         float time) {
    co_await engine::wait(time);
    for (const engine::Ref<Grid>& cell : tipGrids) {
        if (cell) {
            cell->gridStateFun(GridState::none);
        }
    }
    AiState(state, targetGrid.get());
}

void AiBehavour::AiState(aiState state, Grid* targetGrid) {
    switch (state) {
    case aiState::move:
        AiMove(targetGrid);
        break;
    case aiState::attack:
        AiAttack(targetGrid);
        break;
    // Schedules no end of turn; AiBehaviour2 deals with this state itself and never sends it here.
    case aiState::none:
        break;
    }
}

void AiBehavour::AiAttack(Grid* targetGrid) {
    if (aiPlayer && targetGrid) {
        // The opening enemy round only squares up to the user's fighter.
        if (GameCtrl::Instance && GameCtrl::Instance->roundCount < 2) {
            aiPlayer->faceTowards(*targetGrid);
        } else {
            aiPlayer->cardResponse(playedPunchCard(aiPlayer->attack), targetGrid);
        }
    }
    // Outside the check above, so the turn still passes on when the fighter or the target has gone
    // during the wait.
    startRoutine(IEendAction(aiState::attack, 1.0f));
}

void AiBehavour::AiMove(Grid* targetGrid) {
    if (aiPlayer && targetGrid) {
        aiPlayer->cardResponse(playedStepCard(), targetGrid);
    }
    startRoutine(IEendAction(aiState::move, 1.0f));
}

engine::Routine AiBehavour::IEendAction(aiState, float time) {
    co_await engine::wait(time);
    endBehaviour(time);
}

void AiBehavour::endBehaviour(float) {
    canBehaviour = false;
    if (GameCtrl::Instance) {
        GameCtrl::Instance->nextAiRound();
    }
}
