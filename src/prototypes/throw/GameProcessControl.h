#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <vector>

class Enemy;

// The throwing level's state: the bullets the player may still throw, the registered enemies,
// and the outcome. One instance lives for the whole run and is kept across scene reloads; the
// objects of each new scene register anew.
class GameProcessControl : public engine::Object {
public:
    static inline engine::Ref<GameProcessControl> instance;
    // The run's instance, made on first use.
    static GameProcessControl* Instance();

    std::int32_t BulletLeft = 0;
    std::vector<engine::Ref<Enemy>> enemies;

    engine::Event<> GameLogic_RefreshBullet;
    engine::Event<> GameLogic_BulletDecreas;
    engine::Event<> GameLogic_Win;
    engine::Event<> GameLogic_Fail;

    void SetBulletLeft(std::int32_t count);
    void BulletDecrease();
    void AddEnemy(Enemy* enemy);
    void RemoveEnemy(Enemy* enemy);
    bool CheckEnemyAlive() const;
    // All enemies down: win; otherwise no bullets left: fail; otherwise nothing. There is no
    // latch: every call decides again, so a failure may be followed by a win.
    void CheckWin();
    void Win();
    void Fail();
    // Loads the active scene again, in the background.
    void Restart();
};
