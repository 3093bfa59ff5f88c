/*
 * Holds the bullet count and the enemy list, and announces changes through events. Enemies add and
 * remove themselves, the thrower lowers the count, and a bullet's end asks for the outcome, which
 * is worked out from the current count and list.
 */
#include "prototypes/throw/GameProcessControl.h"

#include "engine/Runtime.h"
#include "engine/scene/SceneSystem.h"
#include "prototypes/throw/Enemy.h"

#include <algorithm>

GameProcessControl* GameProcessControl::Instance() {
    if (!instance) {
        instance = &engine::Runtime::current().service<GameProcessControl>();
    }
    return instance.get();
}

void GameProcessControl::SetBulletLeft(std::int32_t count) {
    // Stored before the event, since the HUD's handler reads the count back.
    BulletLeft = count;
    GameLogic_RefreshBullet.raise();
}

void GameProcessControl::BulletDecrease() {
    --BulletLeft;
    GameLogic_BulletDecreas.raise();
}

void GameProcessControl::AddEnemy(Enemy* enemy) {
    if (std::find(enemies.begin(), enemies.end(), enemy) == enemies.end()) {
        enemies.emplace_back(enemy);
    }
}

void GameProcessControl::RemoveEnemy(Enemy* enemy) {
    std::erase(enemies, enemy);
}

// An empty list gives false, so a level with no registered enemy counts as won.
bool GameProcessControl::CheckEnemyAlive() const {
    return std::any_of(enemies.begin(), enemies.end(), [](const engine::Ref<Enemy>& enemy) { return enemy && enemy->Alive; });
}

void GameProcessControl::CheckWin() {
    if (!CheckEnemyAlive()) {
        GameLogic_Win.raise();
    } else if (BulletLeft <= 0) {
        GameLogic_Fail.raise();
    }
}

void GameProcessControl::Win() { GameLogic_Win.raise(); }

void GameProcessControl::Fail() { GameLogic_Fail.raise(); }

void GameProcessControl::Restart() {
    engine::SceneManager::loadSceneAsync(engine::SceneManager::getActiveScene().name());
}
