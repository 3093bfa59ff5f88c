// Placeholder definitions: replaced by the real implementation.
#include "tactics/presentation/GameUICtrl.h"

void GameUICtrl::awake() {}
void GameUICtrl::start() {}
void GameUICtrl::showMainUI() {}
void GameUICtrl::hideMainUI() {}
void GameUICtrl::showUserInfoUI() {}
void GameUICtrl::hideUserInfoUI() {}
void GameUICtrl::showAllHpUI() {}
void GameUICtrl::hideAllHpUI() {}
void GameUICtrl::showCardDescribe(engine::Vector3, const std::string&) {}
void GameUICtrl::hideCardDescribe() {}
void GameUICtrl::showGridTipUI(engine::Vector3) {}
void GameUICtrl::hideGridTipUI() {}
void GameUICtrl::endRoundBtnClick() {}
void GameUICtrl::uiPointDown() {}
void GameUICtrl::uiPointUp() {}
void GameUICtrl::onRound(roundEnum) {}
