/*
 * Runs the enemies' round on small boards and checks at set moments what each enemy has done. A
 * test places the fighters and barriers, takes one step, starts the round and then lets time pass
 * in slices that end just before and just after an expected change. Results are read from the
 * cells, the recorded animation triggers and the round controller. The slices add up, so changing
 * one moves the later checks of the same test.
 */
#include "scenes/tactics/fighters/FighterFixture.h"

namespace {

using testing_support::FighterFixture;

class EnemyAi : public FighterFixture {
protected:
    // What the round controller does when the enemies' turn begins.
    void startEnemyRound() {
        // The round is set and every enemy gets permission to act before the first one is called
        // on; the controller then takes them in turn.
        game->SetCurRound(roundEnum::enemy);
        for (const engine::Ref<Player>& enemy : game->curEnemyList) {
            enemy->getComponent<AiBehavour>()->setCanBehaviour(true);
        }
        game->nextAiRound();
    }
    static bool acting(const Player& enemy) { return enemy.getComponent<AiBehavour>()->getCanBehaviour(); }
};

TEST_F(EnemyAi, InTheOpeningRoundAnAdjacentEnemyOnlyTurnsToFaceTheUser) {
    makeBoard(4, 4);
    Player* user = spawnUser(1, 2);
    Player* enemy = spawnEnemy(1, 1);
    step();
    startEnemyRound();
    // At 0.4 seconds the user's cell is highlighted, and by 0.55 the highlight is gone and the
    // enemy has turned. One column to the right is the +x direction, hence the expected facing.
    runFor(0.4);
    EXPECT_EQ(at(1, 2).gridState, GridState::tip);
    runFor(0.15);
    EXPECT_EQ(at(1, 2).gridState, GridState::none);
    EXPECT_EQ(enemy->transform()->forward(), engine::Vector3::right());
    EXPECT_TRUE(triggersOf("Enemy1").empty());
    runFor(1.0);
    EXPECT_EQ(user->hp, 45);
    EXPECT_FALSE(acting(*enemy));
    // The enemy passes without an attack: the user keeps 45 hit points and the counter moves on to
    // round 2.
    EXPECT_EQ(game->roundCount, 2);
    EXPECT_EQ(game->curRound.value(), roundEnum::player);
}

TEST_F(EnemyAi, FromTheSecondRoundOnAnAdjacentEnemyPunchesForItsAttack) {
    makeBoard(4, 4);
    Player* user = spawnUser(1, 2);
    spawnEnemy(1, 1);
    step();
    // Skips the opening round, in which an adjacent enemy would only turn.
    game->roundCount = 2;
    startEnemyRound();
    runFor(0.55);
    EXPECT_EQ(triggersOf("Enemy1"), std::vector<std::string>{"punch"});
    // 45 less 8 is 37. The hit points are already down here, while the victim's reaction is looked
    // for a little later.
    EXPECT_EQ(user->hp, 37);
    runFor(0.2);
    EXPECT_TRUE(fired(*user, "hitByPunch"));
}

// Cells are given as row, then column; the landing is the cell where the enemy must end its run.
struct StepCase {
    const char* name;
    std::vector<std::vector<int>> barriers;
    std::vector<int> enemy;
    std::vector<int> user;
    std::vector<int> landing;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Failures then show the case's name.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class StepTarget : public EnemyAi, public testing::WithParamInterface<StepCase> {};

TEST_P(StepTarget, RunsToTheLastPathCellInReachOrNearest) {
    const StepCase& c = GetParam();
    makeBoard(4, 4);
    for (const std::vector<int>& cell : c.barriers) {
        barrier(cell[0], cell[1]);
    }
    spawnUser(c.user[0], c.user[1]);
    Player* enemy = spawnEnemy(c.enemy[0], c.enemy[1]);
    step();
    startEnemyRound();
    // The enemy still holds its start cell at 0.45 seconds and owns the landing cell by 0.55. Its
    // body arrives later, by 1.4 seconds, and the round passes between 1.4 and 1.6.
    runFor(0.45);
    EXPECT_EQ(enemy->getGrid(), &at(c.enemy[0], c.enemy[1]));
    runFor(0.1);
    EXPECT_EQ(triggersOf("Enemy1"), std::vector<std::string>{"dash"});
    EXPECT_EQ(enemy->getGrid(), &at(c.landing[0], c.landing[1]));
    runFor(0.85);
    EXPECT_EQ(enemy->transform()->position(), at(c.landing[0], c.landing[1]).transform()->position());
    EXPECT_EQ(game->roundCount, 1);
    runFor(0.2);
    EXPECT_EQ(game->roundCount, 2);
}

// In the first case the path runs along row 0, and the enemy stops at [0, 2], one short of the
// user. In the last, barriers close both sides of the user's corner, so no path exists and the
// enemy goes to [1, 3], the cell nearest to the user that it can get to.
INSTANTIATE_TEST_SUITE_P(
    EnemyAi, StepTarget,
    testing::Values(StepCase{"ThreeCellsAwayInLine", {}, {0, 0}, {0, 3}, {0, 2}},
                    // The nearest reachable cell would be [0, 1]; the path runs round the barrier.
                    StepCase{"PathRoundABarrier", {{0, 2}}, {0, 0}, {0, 3}, {1, 0}},
                    StepCase{"NoPathToAWalledInUser", {{2, 3}, {3, 2}}, {0, 3}, {3, 3}, {1, 3}}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(EnemyAi, AnEnemyBoxedInWaitsOneSecondWithoutAHighlightAndPasses) {
    makeBoard(4, 4);
    // With the board's edges, these two barriers close off the corner completely.
    barrier(0, 1);
    barrier(1, 0);
    spawnUser(3, 3);
    Player* enemy = spawnEnemy(0, 0);
    step();
    startEnemyRound();
    runFor(0.5);
    for (const GridList& row : board->gridList) {
        for (const engine::Ref<Grid>& cell : row) {
            EXPECT_EQ(cell->gridState, GridState::none);
        }
    }
    // The checks at 0.95 and 1.05 seconds enclose the one-second wait.
    runFor(0.45);
    EXPECT_TRUE(acting(*enemy));
    runFor(0.1);
    EXPECT_FALSE(acting(*enemy));
    EXPECT_EQ(game->curRound.value(), roundEnum::player);
    EXPECT_TRUE(triggersOf("Enemy1").empty());
}

TEST_F(EnemyAi, EnemiesActOneAfterAnotherInListOrderThenThePlayersTurnBegins) {
    makeBoard(4, 4);
    spawnUser(3, 3);
    spawnEnemy(0, 3);
    spawnEnemy(0, 0);
    spawnEnemy(3, 0);
    step();
    double start = now();
    startEnemyRound();
    runFor(4.4);
    // Each enemy takes about 1.5 seconds, so the dashes start near 0.5, 2.0 and 3.5. The tolerance
    // widens because the small delays of whole frames add up over the turns. The last enemy
    // finishes near 4.5, between the two round checks at 4.4 and 4.6.
    EXPECT_NEAR(triggerTime("Enemy1", "dash") - start, 0.5, 0.02);
    EXPECT_NEAR(triggerTime("Enemy2", "dash") - start, 2.0, 0.04);
    EXPECT_NEAR(triggerTime("Enemy3", "dash") - start, 3.5, 0.06);
    EXPECT_EQ(game->curRound.value(), roundEnum::enemy);
    runFor(0.2);
    EXPECT_EQ(game->curRound.value(), roundEnum::player);
    EXPECT_EQ(game->roundCount, 2);
}

TEST_F(EnemyAi, AnEnemyDoesNothingOnceTheUsersFighterIsDown) {
    makeBoard(4, 4);
    Player* user = spawnUser(1, 2);
    Player* enemy = spawnEnemy(3, 3);
    step();
    user->setHp(0);
    startEnemyRound();
    runFor(3.0);
    // The enemy neither moves nor passes: it still holds its permission after 3 seconds and the
    // round counter stands still.
    EXPECT_TRUE(acting(*enemy));
    EXPECT_EQ(game->roundCount, 1);
    EXPECT_EQ(enemy->getGrid(), &at(3, 3));
    EXPECT_EQ(at(3, 2).gridState, GridState::none);
}

} // namespace
