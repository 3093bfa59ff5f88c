#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "tactics/board/GridsCtrl.h"

#include <cstdint>
#include <functional>

class Player;

enum class aiState : std::int32_t { none = 0, attack = 1, move = 2 };

// An enemy's turn: punch the user's fighter when in reach, otherwise step towards it, otherwise
// wait; then hand the turn on.
class AiBehavour final : public engine::Component {
public:
    // One enemy's choice: punch or step onto `target`, or wait (state none); `shownCells` is the
    // reach it shows before it acts.
    struct Decision {
        aiState state = aiState::none;
        engine::Ref<Grid> target;
        GridList shownCells;
    };
    // How the decision asks for a card's reach: the acting enemy highlights it on the board, a
    // forecast of its turn only reads it.
    using ReachQuery = std::function<GridList(const Card& card, const Grid& from)>;

    bool canBehaviour = false;
    engine::Ref<Player> aiPlayer;

    void start() override;

    bool getCanBehaviour() const { return canBehaviour; }
    void setCanBehaviour(bool value) { canBehaviour = value; }
    void AiBehaviour2(Player* userPlayer);
    // What this enemy does from `own` against the user's fighter on `userCell`, by the rule it
    // acts on.
    Decision decide(Grid& own, const Grid& userCell, const ReachQuery& reach) const;
    // The cards it plays, made fresh for each action.
    static CardRef playedPunchCard(int attack);
    static CardRef playedStepCard();
    engine::Routine waitToAction(aiState state, engine::Ref<Grid> targetGrid, GridList tipGrids, float time);
    void AiState(aiState state, Grid* targetGrid);
    void AiAttack(Grid* targetGrid);
    void AiMove(Grid* targetGrid);
    engine::Routine IEendAction(aiState lastState, float time);
    void endBehaviour(float time);
};

// Scene-wide holder of the enemies' AI; publishes itself and nothing more.
class AiCtrl : public engine::Component {
public:
    static inline engine::Ref<AiCtrl> Instance;
    void awake() override { Instance = this; }
};
