/*
 * Runs the shared life of a result screen: start() leaves it invisible with its buttons bound,
 * IEgameOver waits and then calls the derived show(), and hide() fades it out and brings the HUD
 * back. IEgameOver does not hide the HUD itself; a show() override can do so through
 * setHudShown(false).
 */
#include "presentation/GameOverScreen.h"

#include "engine/scene/Collaborators.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "presentation/MainHud.h"

void GameOverScreen::start() {
    engine::requireCollaborators(*this, {{"cg", cg},
                                         {"nextBtn", nextBtn},
                                         {"restartBtn", restartBtn},
                                         {"sceneLevelText_WIN", sceneLevelText_WIN},
                                         {"describeText_WIN", describeText_WIN},
                                         {"enemyCountText", enemyCountText},
                                         {"awardCoinText", awardCoinText},
                                         {"sceneLevelText_LOSE", sceneLevelText_LOSE},
                                         {"describeText_LOSE", describeText_LOSE}});
    // Alpha 0 only makes the group invisible; the two flags below keep it from taking touches.
    cg->setAlpha(0.0f);
    cg->setInteractable(false);
    cg->setBlocksRaycasts(false);
    gameoverRes = gameOverResult::none;
    nextBtn->onClick.add(this, &GameOverScreen::nextBtnClick);
    restartBtn->onClick.add(this, &GameOverScreen::restartBtnClick);
}

engine::Routine GameOverScreen::IEgameOver(bool win, float time) {
    co_await engine::wait(time);
    // Set before show(), so an override can already read the result from gameoverRes.
    gameoverRes = win ? gameOverResult::win : gameOverResult::lose;
    show(win);
}

void GameOverScreen::hide() {
    // Input goes off before the 0.2 second fade, so a button cannot be pressed on a fading screen.
    cg->setInteractable(false);
    cg->setBlocksRaycasts(false);
    // A fade still running on the group would work against the new one.
    engine::tween::kill(*cg);
    engine::tween::fade(*cg, 0.0f, 0.2f);
    setHudShown(true);
}

void GameOverScreen::setHudShown(bool shown) {
    MainHud* screenHud = hud();
    if (!screenHud) {
        return;
    }
    if (shown) {
        screenHud->showMainUI();
        screenHud->showUserInfoUI();
    } else {
        screenHud->hideMainUI();
        screenHud->hideUserInfoUI();
    }
}
