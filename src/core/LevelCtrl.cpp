/*
 * Prepares the layout of a level in public fields and starts loading the scene that goes with it.
 * Levels 1 and 2 have fixed layouts; later ones reuse the board size, barriers and texts of the
 * level with the same parity but draw the positions at random. Stepping up or down goes through
 * loadLevel, which also saves the level reached, while a reload leaves the save untouched.
 */
#include "core/LevelCtrl.h"

#include "core/GameData.h"
#include "core/PersistentInstance.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneSystem.h"
#include "engine/time/Random.h"

#include <algorithm>

namespace {

const std::vector<std::vector<int>> Level1Barriers{{3, 0}, {3, 3}};
const std::vector<std::vector<int>> Level2Barriers{{1, 0}, {4, 0}, {2, 3}, {2, 4}, {3, 4}, {4, 4}};
constexpr const char* OddTitle = "TUTORIAL";
constexpr const char* OddDescribe = "Defeat the attackers";
constexpr const char* EvenTitle = "DEFEND YOURSELF";
constexpr const char* EvenDescribe = "Defeat the enemies";

} // namespace

LevelCtrl* LevelCtrl::Instance() { return persistentInstance(instance, "LevelCtrl"); }

// Testing against zero also sorts negative odd numbers correctly, since -3 % 2 is -1.
std::string LevelCtrl::sceneNameOf(int level) { return level % 2 != 0 ? "Level_1" : "Level_2"; }

// The grids are cleared first, so a level below 1 ends with empty grids while the previous title
// and description stay.
void LevelCtrl::setLevelConf(int level) {
    GridsList = {};
    myPlayerGrid = {};
    enemyGrids = {};
    barriarGrids = {};
    if (level == 2) {
        // Restarts the count for even levels: after 4 here, level 4 draws 5 enemies, and the cap
        // of 5 holds from then on.
        curEnemyMax_2 = 4;
        GridsList = {6, 6};
        myPlayerGrid = {2, 2};
        enemyGrids = {{0, 1}, {1, 3}, {1, 5}, {5, 0}};
        barriarGrids = Level2Barriers;
        LevelTitle = EvenTitle;
        LevelDescribe = EvenDescribe;
    } else if (level == 1) {
        curEnemyMax_1 = 2;
        GridsList = {4, 4};
        myPlayerGrid = {2, 2};
        enemyGrids = {{3, 2}, {0, 2}};
        barriarGrids = Level1Barriers;
        LevelTitle = OddTitle;
        LevelDescribe = OddDescribe;
    } else if (level < 1) {
        return;
    } else if (level % 2 != 0) {
        setRandomLayout(curEnemyMax_1, enemyMaxConf_1, {4, 4}, Level1Barriers, OddTitle, OddDescribe);
    } else {
        setRandomLayout(curEnemyMax_2, enemyMaxConf_2, {6, 6}, Level2Barriers, EvenTitle, EvenDescribe);
    }
}

// enemyCount refers to the counter of the level's parity, so the raised value is still there for
// the next layout of that kind.
void LevelCtrl::setRandomLayout(int& enemyCount, int enemyCap, std::vector<int> gridsList,
                                std::vector<std::vector<int>> barriers, const char* title, const char* describe) {
    GridsList = std::move(gridsList);
    barriarGrids = std::move(barriers);
    // The count carries over between layouts: each random level adds one enemy, up to the cap.
    enemyCount = std::min(enemyCount + 1, enemyCap);
    // One cell more than the enemies is drawn, the first being the player's. Level 3 after level 1
    // has 16 - 2 = 14 free cells and draws 3 + 1 = 4.
    std::vector<std::vector<int>> drawn = getRandomGrids(enemyCount + 1, GridsList, barriarGrids);
    if (!drawn.empty()) {
        myPlayerGrid = drawn.front();
        enemyGrids.assign(drawn.begin() + 1, drawn.end());
    }
    LevelTitle = title;
    LevelDescribe = describe;
}

std::vector<std::vector<int>> LevelCtrl::getRandomGrids(int num, const std::vector<int>& allGrid,
                                                        const std::vector<std::vector<int>>& barriers) {
    std::vector<std::vector<int>> candidates;
    for (int r = 0; r < allGrid.at(0); ++r) {
        for (int c = 0; c < allGrid.at(1); ++c) {
            candidates.push_back({r, c});
        }
    }
    for (const std::vector<int>& barrier : barriers) {
        // Walking backwards means an erase shifts only cells that were already checked.
        for (std::size_t i = candidates.size(); i-- > 0;) {
            if (candidates[i][0] == barrier.at(0) && candidates[i][1] == barrier.at(1)) {
                candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    std::vector<std::vector<int>> result;
    for (int n = 0; n < num && !candidates.empty(); ++n) {
        int index = engine::Random::range(0, static_cast<int>(candidates.size()));
        result.push_back(candidates[static_cast<std::size_t>(index)]);
        // A drawn cell leaves the candidates, so no two pieces share one; when the cells run out,
        // the result is shorter than num.
        candidates.erase(candidates.begin() + index);
    }
    return result;
}

void LevelCtrl::loadLevel(int level, const std::string& levelName) {
    curLevel = level;
    // The layout is complete before the scene load is requested, so it is ready for the new scene.
    setLevelConf(level);
    GameData::Instance()->SetSceneLevel(level);
    engine::SceneManager::loadSceneAsync(levelName);
}

void LevelCtrl::reLoadCurLevel() {
    // From level 3 on, a reload draws new positions and may add an enemy if the cap is not yet
    // reached.
    setLevelConf(curLevel);
    engine::SceneManager::loadSceneAsync(sceneNameOf(curLevel));
}

void LevelCtrl::loadUpLevel() {
    // Level 1 is the lowest, so stepping down from it does nothing.
    if (curLevel <= 1) {
        return;
    }
    --curLevel;
    loadLevel(curLevel, sceneNameOf(curLevel));
}

void LevelCtrl::loadNextLevel() {
    // The last level a 32-bit count holds is played again rather than wrapping to a negative one.
    curLevel = engine::Mathf::saturatingAdd(curLevel, 1);
    loadLevel(curLevel, sceneNameOf(curLevel));
}
