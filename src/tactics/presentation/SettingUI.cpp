// Placeholder definitions: replaced by the real implementation.
#include "tactics/presentation/SettingUI.h"

void SettingUI::awake() {}
void SettingUI::start() {}
void SettingUI::show() {}
void SettingUI::hide() {}
void SettingUI::upLevelBtnClick() {}
void SettingUI::nextLevelBtnClick() {}
void SettingUI::onMusicToggle(bool) {}
