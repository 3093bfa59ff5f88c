/*
 * Checks which layout LevelCtrl prepares for a level number and which scene it loads when the
 * level changes. setLevelConf fills the lists for the board size, the player, the enemies and the
 * barriers, fixed for levels 1 and 2 and random for those tested above them. The load methods
 * change or keep curLevel, pick a scene by whether the number is odd or even, and may save the
 * level in GameData.
 */
#include "core/GameData.h"
#include "core/LevelCtrl.h"
#include "engine/scene/SceneSystem.h"
#include "support/RuntimeFixture.h"

#include <limits>
#include <set>

namespace {

class Levels : public testing_support::RuntimeFixture {
protected:
    // The scenes are registered with empty builders, as only their names matter. Loading is made
    // active first, so a test can tell whether a later call loaded anything.
    Levels() {
        for (const char* name : {"Loading", "Level_1", "Level_2"}) {
            runtime().catalog().add(name, [] {});
        }
        runtime().scenes().load("Loading");
        level = LevelCtrl::Instance();
    }

    // Every cell of the layout, player first, as "r,c".
    std::set<std::string> placedCells() const {
        // A set drops duplicates, so its size equals the number of fighters only if no two share a
        // cell.
        std::set<std::string> cells{std::to_string(level->myPlayerGrid[0]) + "," + std::to_string(level->myPlayerGrid[1])};
        for (const auto& e : level->enemyGrids) {
            cells.insert(std::to_string(e[0]) + "," + std::to_string(e[1]));
        }
        return cells;
    }

    LevelCtrl* level = nullptr;
};

} // namespace

TEST_F(Levels, TheFirstTwoLevelsHaveFixedLayouts) {
    level->setLevelConf(1);
    EXPECT_EQ(level->GridsList, (std::vector<int>{4, 4}));
    EXPECT_EQ(level->myPlayerGrid, (std::vector<int>{2, 2}));
    // Cells are given as row and column.
    EXPECT_EQ(level->enemyGrids, (std::vector<std::vector<int>>{{3, 2}, {0, 2}}));
    EXPECT_EQ(level->barriarGrids, (std::vector<std::vector<int>>{{3, 0}, {3, 3}}));
    EXPECT_EQ(level->LevelTitle, "TUTORIAL");
    level->setLevelConf(2);
    EXPECT_EQ(level->GridsList, (std::vector<int>{6, 6}));
    EXPECT_EQ(level->enemyGrids.size(), 4u);
    EXPECT_EQ(level->LevelDescribe, "Defeat the enemies");
}

TEST_F(Levels, RandomLevelsPlaceDistinctFightersOffTheBarriers) {
    level->setLevelConf(4);
    EXPECT_EQ(level->GridsList, (std::vector<int>{6, 6}));
    EXPECT_EQ(level->enemyGrids.size(), 5u);
    std::set<std::string> cells = placedCells();
    // Five enemies and the player make six fighters, and six different cells mean that nobody
    // overlaps. This holds for every random draw, so the test needs no seed.
    EXPECT_EQ(cells.size(), 6u);
    // The barrier cells of level 4 on its 6 by 6 board, in the same "r,c" form as placedCells.
    for (const char* barrier : {"1,0", "4,0", "2,3", "2,4", "3,4", "4,4"}) {
        EXPECT_EQ(cells.count(barrier), 0u) << barrier;
    }
    // Going from level 4 to 3 must replace the enemies and not add to them.
    level->setLevelConf(3);
    EXPECT_EQ(level->enemyGrids.size(), 3u);
    EXPECT_EQ(placedCells().size(), 4u);
}

TEST_F(Levels, EnemyCountsCarryOverAndResetAtTheFixedLevels) {
    level->curEnemyMax_1 = 1;
    level->setLevelConf(3);
    // Each odd random level raises the count by one before using it, from 1 to 2 and then 3, where
    // level 7 finds it at its limit.
    EXPECT_EQ(level->curEnemyMax_1, 2);
    level->setLevelConf(5);
    EXPECT_EQ(level->curEnemyMax_1, 3);
    level->setLevelConf(7);
    EXPECT_EQ(level->curEnemyMax_1, 3);
    level->setLevelConf(1);
    // Level 1 sets the count back to 2, so a new game does not inherit the old difficulty.
    EXPECT_EQ(level->curEnemyMax_1, 2);
}

TEST_F(Levels, ALevelBelowOneLeavesEmptyListsAndTheOldTexts) {
    // Level 2 runs first so that there are lists to clear and a title to keep. Level 0 empties the
    // lists, but the title of level 2 remains.
    level->setLevelConf(2);
    level->setLevelConf(0);
    EXPECT_TRUE(level->GridsList.empty());
    EXPECT_TRUE(level->enemyGrids.empty());
    EXPECT_EQ(level->LevelTitle, "DEFEND YOURSELF");
}

TEST_F(Levels, RandomCellsAreDrawnFromTheFreeOnes) {
    auto three = level->getRandomGrids(3, {2, 2}, {{0, 0}});
    EXPECT_EQ(three.size(), 3u);
    // A 2 by 2 board with one cell taken has three free cells. Asking for five returns those three
    // and neither repeats a cell nor fails.
    EXPECT_EQ(level->getRandomGrids(5, {2, 2}, {{0, 0}}).size(), 3u);
    for (const auto& cell : three) {
        EXPECT_FALSE(cell[0] == 0 && cell[1] == 0);
    }
}

TEST_F(Levels, SteppingLevelsLoadsByParityAndSavesTheLevel) {
    level->curLevel = 2;
    level->loadNextLevel();
    // The scene change takes effect during the following frames, so the active scene is read only
    // after stepping.
    step(2);
    EXPECT_EQ(engine::SceneManager::getActiveScene().name(), "Level_1");
    EXPECT_EQ(level->curLevel, 3);
    EXPECT_EQ(GameData::Instance()->GetSceneLevel(), 3);
    // Level 8 is even and loads Level_2, while level 3 above is odd and loads Level_1.
    level->curLevel = 7;
    level->loadNextLevel();
    step(2);
    EXPECT_EQ(engine::SceneManager::getActiveScene().name(), "Level_2");
}

TEST_F(Levels, TheLargestLevelIsPlayedAgainRatherThanWrappingAround) {
    constexpr int Max = std::numeric_limits<int>::max();
    // Starts one below the limit: the first call may still count up, the second must not, because
    // adding one to the largest int overflows.
    level->curLevel = Max - 1;
    level->loadNextLevel();
    EXPECT_EQ(level->curLevel, Max);
    level->loadNextLevel();
    step(2);
    EXPECT_EQ(level->curLevel, Max);
    EXPECT_EQ(GameData::Instance()->GetSceneLevel(), Max);
    // The largest int, 2147483647, is odd, so Level_1 is the right scene.
    EXPECT_EQ(engine::SceneManager::getActiveScene().name(), "Level_1");
}

TEST_F(Levels, StepBackStopsAtTheFirstLevelAndReloadingDoesNotSave) {
    level->curLevel = 1;
    level->loadUpLevel();
    step(2);
    // At level 1 there is nothing to go back to, so no load happens and Loading stays active.
    EXPECT_EQ(engine::SceneManager::getActiveScene().name(), "Loading");
    level->curLevel = 5;
    level->reLoadCurLevel();
    step(2);
    EXPECT_EQ(engine::SceneManager::getActiveScene().name(), "Level_1");
    // Level 5 was loaded again but not stored; the saved level still reads 1.
    EXPECT_EQ(GameData::Instance()->GetSceneLevel(), 1);
}
