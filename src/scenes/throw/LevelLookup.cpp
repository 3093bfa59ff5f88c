/*
 * Looks up the HUD and the living targets in the running scene, afresh on each call, so nothing is
 * held over a reload.
 */
#include "scenes/throw/LevelLookup.h"

#include "prototypes/throw/Enemy.h"
#include "prototypes/throw/GameProcessControl.h"
#include "prototypes/throw/ThrowBullet_UIControl.h"

namespace scenes::throwing {

ThrowBullet_UIControl* levelHud() { return componentOf<ThrowBullet_UIControl>("HUD"); }

bool shown(const engine::Ref<engine::GameObject>& screen) { return screen && screen->activeInHierarchy(); }

std::vector<Enemy*> standingTargets() {
    std::vector<Enemy*> standing;
    // Needs a live GameProcessControl; references that have gone null are skipped.
    for (const engine::Ref<Enemy>& enemy : GameProcessControl::Instance()->enemies) {
        if (enemy && enemy->Alive) {
            standing.push_back(enemy.get());
        }
    }
    return standing;
}

} // namespace scenes::throwing
