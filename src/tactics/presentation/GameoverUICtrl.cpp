#include "tactics/presentation/GameoverUICtrl.h"

#include "core/GameData.h"
#include "core/LevelCtrl.h"
#include "engine/scene/Collaborators.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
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

// The two panels are only shown and hidden by the ending cut-scenes, which test for them.
void GameoverUICtrl::start() {
    engine::requireCollaborators(*this, {{"cg", cg},
                                         {"nextBtn", nextBtn},
                                         {"restartBtn", restartBtn},
                                         {"sceneLevelText_WIN", sceneLevelText_WIN},
                                         {"describeText_WIN", describeText_WIN},
                                         {"enemyCountText", enemyCountText},
                                         {"awardCoinText", awardCoinText},
                                         {"sceneLevelText_LOSE", sceneLevelText_LOSE},
                                         {"describeText_LOSE", describeText_LOSE}});
    cg->setAlpha(0.0f);
    cg->setInteractable(false);
    cg->setBlocksRaycasts(false);
    gameoverRes = gameOverResult::none;
    nextBtn->onClick.add(this, &GameoverUICtrl::nextBtnClick);
    restartBtn->onClick.add(this, &GameoverUICtrl::restartBtnClick);
}

void GameoverUICtrl::show(bool win, float time) {
    startRoutine(IEgameOver(win, time));
    if (GameCtrl::Instance) {
        GameCtrl::Instance->disableCameraRotate(0.3f);
    }
    TolvarDot::report(TolvarDot::mEventEnum::firstGameOver);
}

engine::Routine GameoverUICtrl::IEgameOver(bool win, float time) {
    co_await engine::wait(time);
    gameoverRes = win ? gameOverResult::win : gameOverResult::lose;
    show(win);
}

// The screen itself stays invisible: the ending cut-scene reveals it.
void GameoverUICtrl::show(bool win) {
    const LevelCtrl& level = *LevelCtrl::Instance();
    const std::string levelCaption = "LEVEL" + std::to_string(level.curLevel);
    if (win) {
        const int enemies = static_cast<int>(level.enemyGrids.size());
        sceneLevelText_WIN->setText(levelCaption);
        describeText_WIN->setText("COMOLETED!");
        enemyCountText->setText("x" + std::to_string(enemies));
        awardCoinText->setText("+" + std::to_string(CoinsPerEnemy * enemies));
        GameData::Instance()->AddCoin(CoinsPerEnemy * enemies);
    } else {
        sceneLevelText_LOSE->setText(levelCaption);
        describeText_LOSE->setText("MISSION FAILD!");
    }
    setHudShown(false);
}

void GameoverUICtrl::hide() {
    cg->setInteractable(false);
    cg->setBlocksRaycasts(false);
    engine::tween::kill(*cg);
    engine::tween::fade(*cg, 0.0f, 0.2f);
    setHudShown(true);
}

void GameoverUICtrl::restartBtnClick() {
    LevelCtrl::Instance()->reLoadCurLevel();
}

void GameoverUICtrl::nextBtnClick() {
    LevelCtrl::Instance()->loadNextLevel();
}

void GameoverUICtrl::setHudShown(bool shown) {
    GameUICtrl* hud = GameUICtrl::instance.get();
    if (!hud) {
        return;
    }
    if (shown) {
        hud->showMainUI();
        hud->showUserInfoUI();
    } else {
        hud->hideMainUI();
        hud->hideUserInfoUI();
    }
}
