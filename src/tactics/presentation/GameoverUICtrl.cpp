/*
 * Fills in and drives the end-of-level result. The two-argument show starts the IEgameOver routine
 * and asks GameCtrl, if there is one, to disable camera rotation; the one-argument show writes the
 * captions, pays the coins and hides the HUD. The buttons leave the reload or the next level to
 * LevelCtrl.
 */
#include "tactics/presentation/GameoverUICtrl.h"

#include "core/GameData.h"
#include "core/LevelCtrl.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/presentation/GameUICtrl.h"
#include "telemetry/TolvarDot.h"

#include <string>

namespace {

constexpr int CoinsPerEnemy = 10;

} // namespace

void GameoverUICtrl::awake() {
    instance = this;
}

void GameoverUICtrl::show(bool win, float time) {
    startRoutine(IEgameOver(win, time));
    if (GameCtrl::Instance) {
        GameCtrl::Instance->disableCameraRotate(0.3f);
    }
    TolvarDot::report(TolvarDot::mEventEnum::firstGameOver);
}

// The screen itself stays invisible: the ending cut-scene reveals it and picks its panel.
void GameoverUICtrl::show(bool win) {
    const LevelCtrl& level = *LevelCtrl::Instance();
    const std::string levelCaption = "LEVEL" + std::to_string(level.curLevel);
    if (win) {
        const int enemies = static_cast<int>(level.enemyGrids.size());
        sceneLevelText_WIN->setText(levelCaption);
        describeText_WIN->setText("COMOLETED!");
        enemyCountText->setText("x" + std::to_string(enemies));
        awardCoinText->setText("+" + std::to_string(CoinsPerEnemy * enemies));
        // Coins are paid while the screen is being filled, so each call with a win adds them. With
        // 3 entries in enemyGrids the texts read x3 and +30, and 30 coins are added.
        GameData::Instance()->AddCoin(CoinsPerEnemy * enemies);
    } else {
        sceneLevelText_LOSE->setText(levelCaption);
        describeText_LOSE->setText("MISSION FAILD!");
    }
    setHudShown(false);
}

void GameoverUICtrl::restartBtnClick() {
    LevelCtrl::Instance()->reLoadCurLevel();
}

void GameoverUICtrl::nextBtnClick() {
    LevelCtrl::Instance()->loadNextLevel();
}

MainHud* GameoverUICtrl::hud() const {
    return GameUICtrl::instance.get();
}
