/*
 * Shows and hides the HUD in two groups, freezes camera rotation while a widget is pressed, and
 * copies the coin count into its text. The widgets and the two singletons used here may be absent;
 * each is tested on use and skipped.
 */
#include "presentation/MainHud.h"

#include "camera/PlayerCameraControl.h"
#include "core/GameData.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "presentation/SettingUI.h"

#include <string>

namespace {

void setShown(engine::GameObject* object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

template <class Widget> engine::GameObject* objectOf(const engine::Ref<Widget>& widget) {
    return widget ? widget->gameObject() : nullptr;
}

// This button belongs to the settings panel, so it is looked up on each call and is null until
// SettingUI::awake has set the instance.
engine::GameObject* settingsOpenButton() {
    return SettingUI::instance ? objectOf(SettingUI::instance->openBtn) : nullptr;
}

void setCameraRotate(bool rotate) {
    if (PlayerCameraControl::instance) {
        PlayerCameraControl::instance->isRotate = rotate;
    }
}

void setMainShown(const MainHud& hud, bool shown) {
    setShown(objectOf(hud.LevelText), shown);
    setShown(hud.levelProgressGo.get(), shown);
    setShown(settingsOpenButton(), shown);
}

} // namespace

void MainHud::showMainUI() {
    setMainShown(*this, true);
}

void MainHud::hideMainUI() {
    setMainShown(*this, false);
}

void MainHud::showUserInfoUI() {
    setShown(userInfoUIRoot.get(), true);
}

void MainHud::hideUserInfoUI() {
    setShown(userInfoUIRoot.get(), false);
}

void MainHud::uiPointDown() {
    engine::Log::debug("uiPointDown");
    setCameraRotate(false);
}

void MainHud::uiPointUp() {
    engine::Log::debug("uiPointUp");
    // Sets rotation on whatever it was before the press; an earlier "off" is not restored.
    setCameraRotate(true);
}

void MainHud::showCoins() {
    coinSubscription_ = GameData::Instance()->Coin.subscribe([this](const int& coins) {
        // Tested for each value, not once when subscribing, so a text assigned later gets the next
        // coin change.
        if (coinText) {
            coinText->setText(std::to_string(coins));
        }
    });
}
