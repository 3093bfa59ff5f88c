/*
 * Answers no as soon as one condition fails: no game, another round, a fighter without hit points,
 * a result set, or a hidden user panel.
 */
#include "tactics/presentation/PlayersTurn.h"

#include "engine/scene/GameObject.h"
#include "tactics/board/GameCtrl.h"
#include "tactics/fighters/Player.h"
#include "tactics/presentation/GameUICtrl.h"
#include "tactics/presentation/GameoverUICtrl.h"

bool playerCanAct() {
    const GameCtrl* game = GameCtrl::Instance.get();
    if (!game || game->curRound.value() != roundEnum::player || !game->mPlayer || game->mPlayer->hp <= 0) {
        return false;
    }
    if (GameoverUICtrl::instance && GameoverUICtrl::instance->gameoverRes != gameOverResult::none) {
        return false;
    }
    // A missing HUD or panel does not block play; only a hidden panel does.
    const GameUICtrl* hud = GameUICtrl::instance.get();
    return !hud || !hud->userInfoUIRoot || hud->userInfoUIRoot->activeSelf();
}
