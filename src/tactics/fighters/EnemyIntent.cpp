#include "tactics/fighters/EnemyIntent.h"

#include "tactics/board/GameCtrl.h"
#include "tactics/fighters/Player.h"

#include <vector>

namespace {

// Board records changed for a forecast, put back as they were when it is over.
class TrialMoves {
public:
    TrialMoves() = default;
    TrialMoves(const TrialMoves&) = delete;
    TrialMoves& operator=(const TrialMoves&) = delete;
    ~TrialMoves() {
        for (auto saved = saved_.rbegin(); saved != saved_.rend(); ++saved) {
            if (saved->cell) {
                saved->cell->setGridType(saved->type, saved->onGo.get());
            }
        }
    }

    // What the step's updateGrid does to the board.
    void step(Grid& from, Grid& to, engine::GameObject* enemy) {
        set(from, GridType::none, nullptr);
        set(to, GridType::enemy, enemy);
    }

private:
    struct Saved {
        engine::Ref<Grid> cell;
        GridType type;
        engine::Ref<engine::GameObject> onGo;
    };

    void set(Grid& cell, GridType type, engine::GameObject* onGo) {
        saved_.push_back({&cell, cell.gridTypee, cell.onGo});
        cell.setGridType(type, onGo);
    }

    std::vector<Saved> saved_;
};

// The turn count when the enemies act: one more than now while the player still has the turn.
int roundCountWhenTheEnemiesAct(const GameCtrl& game) {
    return game.curRound.value() == roundEnum::player ? game.roundCount + 1 : game.roundCount;
}

} // namespace

std::vector<EnemyIntent> forecastEnemyTurn() {
    GameCtrl* game = GameCtrl::Instance.get();
    GridsCtrl* board = GridsCtrl::Instance.get();
    Player* user = game ? game->mPlayer.get() : nullptr;
    std::vector<EnemyIntent> intents;
    if (!board || !user || !user->curGrid) {
        return intents;
    }
    const bool opening = roundCountWhenTheEnemiesAct(*game) < 2;
    const AiBehavour::ReachQuery readReach = [board](const Card& card, const Grid& from) {
        return board->reachArea(card, from);
    };
    TrialMoves trial;
    int userHp = user->hp;
    for (const engine::Ref<Player>& ref : game->curEnemyList) {
        Player* enemy = ref.get();
        auto* ai = enemy ? enemy->getComponent<AiBehavour>() : nullptr;
        if (!ai) {
            continue;
        }
        if (userHp <= 0) {
            break; // the enemies' turn ends with the user's fighter down
        }
        EnemyIntent& intent = intents.emplace_back();
        intent.enemy = enemy;
        intent.from = enemy->curGrid;
        if (!enemy->curGrid) {
            continue;
        }
        AiBehavour::Decision decision = ai->decide(*enemy->curGrid, *user->curGrid, readReach);
        intent.state = decision.state;
        intent.target = decision.target;
        if (decision.state == aiState::attack) {
            intent.squaresUp = opening;
            if (!opening) {
                int after = user->hpAfterDamage(enemy->attack, userHp);
                intent.damage = userHp - after;
                userHp = after;
            }
        } else if (decision.state == aiState::move && decision.target) {
            trial.step(*enemy->curGrid, *decision.target, enemy->gameObject());
        }
    }
    return intents;
}
