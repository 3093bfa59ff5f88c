/*
 * Predicts what the enemies will do on their coming turn by running their own decide in list
 * order, without playing a card. Each predicted step is written to the real board, so that later
 * enemies decide around it, and TrialMoves undoes the steps when the forecast ends. The user's
 * remaining health is carried from one enemy to the next in the same way. EnemyForecast keeps the
 * result and makes it again only when a record of the inputs differs from the previous one.
 * Whatever the forecast newly comes to read must therefore be added to ForecastInputs, or stale
 * intents are returned.
 */
#include "tactics/fighters/EnemyIntent.h"

#include "tactics/board/GameCtrl.h"
#include "tactics/fighters/Player.h"

#include <cstring>
#include <vector>

namespace {

// Board records changed for a forecast, put back as they were when it is over.
class TrialMoves {
public:
    TrialMoves() = default;
    // A copy would put the same cells back a second time, possibly over later changes.
    TrialMoves(const TrialMoves&) = delete;
    TrialMoves& operator=(const TrialMoves&) = delete;
    ~TrialMoves() {
        // Newest first, because a cell can be saved twice. If one enemy steps from A to B and
        // another then steps to A, A is saved first as occupied and later as empty; undoing in
        // reverse ends with the occupied record.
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
        // Saved before the change, while the cell still holds its old type and object.
        saved_.push_back({&cell, cell.gridTypee, cell.onGo});
        cell.setGridType(type, onGo);
    }

    std::vector<Saved> saved_;
};

// The turn count when the enemies act: one more than now while the player still has the turn.
int roundCountWhenTheEnemiesAct(const GameCtrl& game) {
    // In the player's turn a roundCount of 0 gives 1, still the opening round for the enemies, and
    // 1 gives 2, when they really attack.
    return game.curRound.value() == roundEnum::player ? game.roundCount + 1 : game.roundCount;
}

// A record of everything forecastEnemyTurn reads, written into `record`. Objects are recorded by
// id, whose generation tells a new object from a destroyed one that had the same slot.
class ForecastInputs {
public:
    explicit ForecastInputs(std::vector<std::uint64_t>& record) : record_(record) { record_.clear(); }

    void read() {
        const GameCtrl* game = GameCtrl::Instance.get();
        const GridsCtrl* board = GridsCtrl::Instance.get();
        const Player* user = game ? game->mPlayer.get() : nullptr;
        put(game);
        put(board);
        put(user);
        // The ids already written, null ones included, are enough here, since the forecast is
        // empty without these objects.
        if (!game || !board || !user) {
            return;
        }
        put(user->curGrid.get());
        put(user->hp);
        put(user->invincible);
        put(game->roundCount);
        put(static_cast<int>(game->curRound.value()));
        readBoard(*board);
        put(static_cast<int>(game->curEnemyList.size()));
        for (const engine::Ref<Player>& ref : game->curEnemyList) {
            readEnemy(ref.get());
        }
    }

private:
    void readBoard(const GridsCtrl& board) {
        // Sizes go in ahead of the contents, so boards of different shape cannot produce the same
        // flat record.
        put(static_cast<int>(board.gridList.size()));
        for (const GridList& row : board.gridList) {
            put(static_cast<int>(row.size()));
            for (const engine::Ref<Grid>& ref : row) {
                const Grid* cell = ref.get();
                put(cell);
                if (cell) {
                    put(static_cast<int>(cell->gridTypee));
                    put(cell->onGo.get());
                    put(cell->x);
                    put(cell->y);
                    put(cell->transform()->position());
                }
            }
        }
    }

    void readEnemy(const Player* enemy) {
        put(enemy);
        const auto* ai = enemy ? enemy->getComponent<AiBehavour>() : nullptr;
        put(ai);
        // An enemy without an AiBehavour is skipped by the forecast, so its cell and attack do not
        // matter.
        if (ai) {
            put(ai->aiPlayer.get());
            put(enemy->curGrid.get());
            put(enemy->attack);
        }
    }

    // A pointer picks this overload only if its class is fully declared here; otherwise it would
    // convert to bool and be recorded as just 1 or 0.
    void put(const engine::Object* object) {
        record_.push_back((object ? object->id() : engine::ObjectId{}).packed());
    }
    void put(int value) { record_.push_back(static_cast<std::uint32_t>(value)); }
    void put(bool value) { record_.push_back(value ? 1 : 0); }
    void put(engine::Vector3 point) {
        // The bits, not the value: a change to -0 or to a NaN is a change too. (The browser's
        // C++ library has no std::bit_cast.)
        for (float coordinate : {point.x, point.y, point.z}) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &coordinate, sizeof bits);
            record_.push_back(bits);
        }
    }

    std::vector<std::uint64_t>& record_;
};

} // namespace

const std::vector<EnemyIntent>& EnemyForecast::current() {
    // Taken before the forecast touches the board. It still describes the board afterwards,
    // because the trial steps are undone.
    ForecastInputs(reading_).read();
    remade_ = !made_ || reading_ != madeFrom_;
    if (remade_) {
        intents_ = forecastEnemyTurn();
        // Swapping keeps both buffers for reuse; the old record left in reading_ is cleared by the
        // next call.
        madeFrom_.swap(reading_);
        made_ = true;
    }
    return intents_;
}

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
    // Its destructor restores the board on leaving the function, so the predicted steps must not
    // be needed after that.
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
        // Added before the cell check, so an enemy that stands on no cell still has an entry, with
        // its default state.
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
                // If userHp is 5 and `after` is 2, the damage is 3 and the next enemy starts from
                // 2.
                intent.damage = userHp - after;
                userHp = after;
            }
        } else if (decision.state == aiState::move && decision.target) {
            // Changes the cells' records only; the enemy's own curGrid stays where it was.
            trial.step(*enemy->curGrid, *decision.target, enemy->gameObject());
        }
    }
    return intents;
}
