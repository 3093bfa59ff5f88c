// Placeholder definitions: replaced by the real implementation.
#include "tactics/presentation/GameoverUICtrl.h"

void GameoverUICtrl::awake() {}
void GameoverUICtrl::start() {}
void GameoverUICtrl::show(bool, float) {}
engine::Routine GameoverUICtrl::IEgameOver(bool, float) { co_return; }
void GameoverUICtrl::show(bool) {}
void GameoverUICtrl::hide() {}
void GameoverUICtrl::restartBtnClick() {}
void GameoverUICtrl::nextBtnClick() {}
