/*
 * Checks the forecast of the enemies' turn in two ways. The first suite reads the intents during
 * the player's turn, ends the turn and compares each enemy's triggers, cell and damage with what
 * was shown. The second keeps an EnemyForecast, makes one change to the board and expects the next
 * reading to be made again and to equal a fresh forecast. Both rely on the intents following the
 * order of the enemies' list.
 */
#include "tactics/fighters/EnemyIntent.h"

#include "scenes/tactics/fighters/FighterFixture.h"

#include <functional>
#include <string>
#include <utility>

namespace {

using testing_support::FighterFixture;

using Cell = std::vector<int>;

// One board, size by size cells, each cell as {row, column}. The enemies act in the order listed,
// so their order is part of the case.
struct IntentCase {
    const char* name;
    int size;
    Cell user;
    std::vector<Cell> enemies;
    std::vector<Cell> barriers;
    // 45 is the value spawnUser gives; 8 is a single enemy's attack, so there the first punch is
    // lethal and those after it are expected to do nothing.
    int userHp;
};

void PrintTo(const IntentCase& c, std::ostream* os) {
    *os << c.name;
}

class EnemyIntents : public FighterFixture, public testing::WithParamInterface<IntentCase> {
protected:
    // The player's turn is on: what ending it at once starts, as the round controller does.
    void endTheTurnAtOnce() {
        // The round changes first, then every listed enemy is allowed to act, and only then is the
        // first one started.
        game->nextRound();
        for (const engine::Ref<Player>& enemy : game->curEnemyList) {
            enemy->getComponent<AiBehavour>()->setCanBehaviour(true);
        }
        game->nextAiRound();
    }

    static std::string where(const Grid* cell) {
        return cell ? "[" + std::to_string(cell->x) + "," + std::to_string(cell->y) + "]" : "nowhere";
    }
};

// The intents are read during the player's turn; then the turn is ended at once and the enemies
// act: each does what it showed, in order, and those it showed nothing for do nothing.
TEST_P(EnemyIntents, ComeTrueWhenTheTurnEndsAtOnce) {
    const IntentCase& c = GetParam();
    makeBoard(c.size, c.size);
    for (const Cell& cell : c.barriers) {
        barrier(cell[0], cell[1]);
    }
    Player* user = spawnUser(c.user[0], c.user[1]);
    // Has to follow spawnUser, whose initInfo sets 45.
    user->hp = c.userHp;
    std::vector<Player*> enemies;
    for (const Cell& cell : c.enemies) {
        enemies.push_back(spawnEnemy(cell[0], cell[1]));
    }
    step();
    // Count and turn are set by hand because the fixture holds back the controller's own start-up.
    game->roundCount = 2;
    game->SetCurRound(roundEnum::player);
    // Read before the turn ends, while every fighter still stands where the case put it.
    std::vector<EnemyIntent> intents = forecastEnemyTurn();
    std::vector<Grid*> before;
    for (Player* enemy : enemies) {
        before.push_back(enemy->getGrid());
    }

    endTheTurnAtOnce();
    // 2.5 seconds for each enemy and half a second to spare: 3 seconds for one enemy, 10.5 for
    // four.
    runFor(2.5 * static_cast<double>(enemies.size()) + 0.5);

    int damage = 0;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        SCOPED_TRACE(enemies[i]->gameObject()->name());
        // The list may be shorter than the enemies; one past its end was shown nothing and is
        // treated as aiState::none.
        const EnemyIntent* intent = i < intents.size() ? &intents[i] : nullptr;
        // Stops the test here, since the checks below would otherwise compare one enemy with
        // another's intent.
        ASSERT_TRUE(!intent || intent->enemy.get() == enemies[i]) << "intents follow the enemies' order";
        aiState shown = intent ? intent->state : aiState::none;
        // Equality tests both directions: a shown punch must be thrown, and a punch that was not
        // shown must not be. The dash below works the same way.
        EXPECT_EQ(fired(*enemies[i], "punch"), shown == aiState::attack);
        EXPECT_EQ(fired(*enemies[i], "dash"), shown == aiState::move);
        // Only an enemy shown moving may change cells; an attacking or waiting one must still be
        // where it began.
        Grid* expected = shown == aiState::move ? intent->target.get() : before[i];
        EXPECT_EQ(enemies[i]->getGrid(), expected)
            << "showed " << where(expected) << ", went to " << where(enemies[i]->getGrid());
        if (shown == aiState::attack) {
            EXPECT_EQ(intent->target.get(), user->getGrid());
            damage += intent->damage;
        }
    }
    // The damage shown adds up over all attackers: two punches of 8 take the user from 45 to 29,
    // and 16 must have been shown.
    EXPECT_EQ(c.userHp - user->hp, damage);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Boards, EnemyIntents, testing::Values(
    IntentCase{"AdjacentPunches", 4, {1, 2}, {{1, 1}}, {}, 45},
    IntentCase{"ThreeAwayStepsNextToTheUser", 4, {3, 0}, {{0, 0}}, {}, 45},
    IntentCase{"BoxedInWaits", 4, {3, 3}, {{0, 0}}, {{0, 1}, {1, 0}}, 45},
    IntentCase{"SecondStepsAroundTheFirst", 4, {3, 0}, {{3, 3}, {1, 1}}, {}, 45},
    IntentCase{"TwoPunchesAddUp", 4, {1, 2}, {{1, 1}, {1, 3}}, {}, 45},
    IntentCase{"ALethalPunchEndsTheTurn", 4, {1, 2}, {{1, 1}, {1, 3}, {0, 0}}, {}, 8},
    IntentCase{"TheSecondLevel", 6, {2, 2}, {{0, 1}, {1, 3}, {1, 5}, {5, 0}},
               {{1, 0}, {4, 0}, {2, 3}, {2, 4}, {3, 4}, {4, 4}}, 45}),
    [](const testing::TestParamInfo<IntentCase>& info) { return std::string(info.param.name); });
// clang-format on

// Each change is made during the player's turn, after a forecast was kept, to a board where the
// enemy on [1,1] punches the user on [1,2] and the one on [3,3] steps towards it.
class KeptForecast;
struct ForecastChange {
    const char* name;
    // Receives the fixture as well as the three fighters, so that a change can also add an enemy.
    std::function<void(KeptForecast& board, Player& user, Player& puncher, Player& stepper)> make;
};

void PrintTo(const ForecastChange& c, std::ostream* os) {
    *os << c.name;
}

class KeptForecast : public FighterFixture, public testing::WithParamInterface<ForecastChange> {
public:
    // Public because the changes are lambdas outside the class, which cannot reach the protected
    // spawnEnemy.
    Player* join(int r, int c) { return spawnEnemy(r, c); }

protected:
    // The forecast in words, enemy by enemy: who, what, where to and for how much.
    static std::string told(const std::vector<EnemyIntent>& intents) {
        // Two forecasts are compared as text, so a difference in order, state, target or damage
        // shows up, and a failure prints both in full.
        std::string words;
        for (const EnemyIntent& intent : intents) {
            const Grid* target = intent.target.get();
            // A forecast can outlive an enemy, so an empty reference is written as "gone" instead
            // of being followed.
            words += (intent.enemy ? intent.enemy->gameObject()->name() : "gone") + " " +
                     std::to_string(static_cast<int>(intent.state)) + " " +
                     (target ? std::to_string(target->x) + "," + std::to_string(target->y) : "-") + " " +
                     std::to_string(intent.damage) + (intent.squaresUp ? " squares up" : "") + "; ";
        }
        return words;
    }
};

// A kept forecast that missed a change would show the player what the enemies no longer do.
TEST_P(KeptForecast, IsMadeAgainAfterEachChange) {
    makeBoard(4, 4);
    Player& user = *spawnUser(1, 2);
    Player& puncher = *spawnEnemy(1, 1);
    Player& stepper = *spawnEnemy(3, 3);
    step();
    game->roundCount = 1; // the enemies act in the second round: they punch
    game->SetCurRound(roundEnum::player);
    EnemyForecast forecast;
    // The first reading makes the forecast; the second, with nothing changed, must return the same
    // one. remade() speaks of the latest call to current().
    const std::string before = told(forecast.current());
    ASSERT_EQ(told(forecast.current()), before);
    EXPECT_FALSE(forecast.remade()) << "nothing changed, so the kept forecast stands";

    GetParam().make(*this, user, puncher, stepper);
    const std::string after = told(forecast.current());
    EXPECT_TRUE(forecast.remade());
    // Being made again is not enough: the result has to equal a forecast made from nothing.
    EXPECT_EQ(after, told(forecastEnemyTurn()));
    // Without this, a change that alters nothing would let an outdated forecast pass the
    // comparison above.
    EXPECT_NE(after, before) << "the change alters what the enemies will do";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Changes, KeptForecast, testing::Values(
    ForecastChange{"AnEnemyMoves", [](KeptForecast&, Player&, Player&, Player& stepper) {
        // [1,3] is next to the user on [1,2], so the stepper no longer needs to walk.
        stepper.updateGrid(GridsCtrl::Instance->GetGrid(1, 3));
    }},
    ForecastChange{"TheUserMoves", [](KeptForecast&, Player& user, Player&, Player&) {
        // [2,3] is next to the stepper on [3,3] but three steps from the puncher on [1,1], so the
        // two swap roles.
        user.updateGrid(GridsCtrl::Instance->GetGrid(2, 3));
    }},
    ForecastChange{"TheUserIsLeftWithOnePunch", [](KeptForecast&, Player& user, Player&, Player&) {
        // Equal to one punch of 8: the first enemy ends the fight and the second has no turn.
        user.hp = 8;
    }},
    ForecastChange{"TheUserTurnsInvincible", [](KeptForecast&, Player& user, Player&, Player&) {
        user.invincible = true;
    }},
    ForecastChange{"AnEnemyHitsHarder", [](KeptForecast&, Player&, Player& puncher, Player&) {
        // The same punch on the same cell, only its damage differs: 12 instead of 8.
        puncher.attack += 4;
    }},
    ForecastChange{"ABarrierRisesInTheWay", [](KeptForecast&, Player&, Player&, Player&) {
        // These are the only two neighbours of the corner [3,3] on a 4 by 4 board, so the stepper
        // is boxed in.
        GridsCtrl::Instance->GetGrid(2, 3)->setGridType(GridType::barrier, nullptr);
        GridsCtrl::Instance->GetGrid(3, 2)->setGridType(GridType::barrier, nullptr);
    }},
    ForecastChange{"TheTurnCountGoesBackToZero", [](KeptForecast&, Player&, Player&, Player&) {
        GameCtrl::Instance->roundCount = 0;
    }},
    ForecastChange{"TheOpeningEnemiesTurnBegins", [](KeptForecast&, Player&, Player&, Player&) {
        GameCtrl::Instance->SetCurRound(roundEnum::enemy);
    }},
    ForecastChange{"TheEnemiesSwapTheirOrder", [](KeptForecast&, Player&, Player&, Player&) {
        // Positions stay the same; only the order of acting changes.
        std::swap(GameCtrl::Instance->curEnemyList[0], GameCtrl::Instance->curEnemyList[1]);
    }},
    ForecastChange{"AnEnemyJoins", [](KeptForecast& board, Player&, Player&, Player&) {
        // [0,2] touches the user on [1,2], so the newcomer is in reach at once.
        board.join(0, 2);
    }},
    ForecastChange{"AnEnemyIsDestroyed", [](KeptForecast&, Player&, Player& puncher, Player&) {
        // Destroyed at once rather than at the end of a frame, because current() is read right
        // after with no frame between.
        engine::destroyImmediate(puncher.gameObject());
    }}),
    [](const testing::TestParamInfo<ForecastChange>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
