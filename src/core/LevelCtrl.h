#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

// The persistent level service: the current level number and the layout of the level prepared
// last, built from the fixed level table (random placement from level 3 on); it loads, reloads
// and steps levels.
class LevelCtrl : public engine::Component {
public:
    static inline engine::Ref<LevelCtrl> instance;
    // The one instance, made on first use on an object that survives scene loads.
    static LevelCtrl* Instance();

    int curLevel = 1;
    std::vector<int> GridsList;
    std::vector<int> myPlayerGrid;
    std::vector<std::vector<int>> enemyGrids;
    std::vector<std::vector<int>> barriarGrids;
    int curEnemyMax_1 = 2;
    int curEnemyMax_2 = 4;
    int enemyMaxConf_1 = 3;
    int enemyMaxConf_2 = 5;
    std::string LevelTitle;
    std::string LevelDescribe;

    void setLevelConf(int level);
    std::vector<std::vector<int>> getRandomGrids(int num, const std::vector<int>& allGrid,
                                                 const std::vector<std::vector<int>>& barriarGrids);
    void loadLevel(int level, const std::string& levelName);
    void reLoadCurLevel();
    void loadUpLevel();
    void loadNextLevel();

    // "Level_1" for odd levels, "Level_2" for the others.
    static std::string sceneNameOf(int level);

private:
    void setRandomLayout(int& enemyCount, int enemyCap, std::vector<int> gridsList,
                         std::vector<std::vector<int>> barriers, const char* title, const char* describe);
};
