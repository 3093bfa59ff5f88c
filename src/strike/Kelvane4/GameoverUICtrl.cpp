/*
 * Presents the result of a fight and pays the award for a win. The timed show hands over to the
 * IEgameOver routine, while the untimed one opens the screen at once, fills in the panel for the
 * outcome and hides the HUD.
 */
#include "strike/Kelvane4/GameoverUICtrl.h"

#include "core/GameData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "strike/Kelvane4/GameCtrl.h"
#include "strike/Kelvane4/GameUICtrl.h"
#include "telemetry/TolvarDot.h"

#include <string>

namespace Kelvane4 {
namespace {

constexpr int CoinsPerEnemy = 10;

void playTheSceneAgain() {
    engine::SceneManager::loadSceneAsync(engine::SceneManager::getActiveScene().name());
}

} // namespace

void GameoverUICtrl::awake() {
    instance = this;
}

void GameoverUICtrl::show(bool win, float time) {
    startRoutine(IEgameOver(win, time));
    // Reported without waiting for the routine started above to finish.
    TolvarDot::report(TolvarDot::mEventEnum::firstGameOver);
}

// The award counts the enemies the fight began with, however many were struck.
void GameoverUICtrl::show(bool win) {
    // Input is switched on before the fade, so the buttons already react while the screen is still
    // appearing.
    cg->setInteractable(true);
    cg->setBlocksRaycasts(true);
    // A fade still running on the same group would compete with the new one.
    engine::tween::kill(*cg);
    engine::tween::fade(*cg, 1.0f, 0.2f);
    if (win) {
        const int enemies = static_cast<int>(GameCtrl::Instance->enemys.size());
        // The panels may be unset, but the texts of the branch taken must be there.
        if (winPanel) {
            winPanel->setActive(true);
        }
        if (losePanel) {
            losePanel->setActive(false);
        }
        describeText_WIN->setText("COMOLETED!");
        enemyCountText->setText("x" + std::to_string(enemies));
        awardCoinText->setText("+" + std::to_string(CoinsPerEnemy * enemies));
        // Three enemies show x3 and +30 and add 30 coins. Each call with a win pays again, so a
        // result should be shown once.
        GameData::Instance()->AddCoin(CoinsPerEnemy * enemies);
    } else {
        if (winPanel) {
            winPanel->setActive(false);
        }
        if (losePanel) {
            losePanel->setActive(true);
        }
        describeText_LOSE->setText("MISSION FAILD!");
    }
    setHudShown(false);
}

void GameoverUICtrl::restartBtnClick() {
    playTheSceneAgain();
}

void GameoverUICtrl::nextBtnClick() {
    playTheSceneAgain();
}

MainHud* GameoverUICtrl::hud() const {
    return GameUICtrl::instance.get();
}

} // namespace Kelvane4
