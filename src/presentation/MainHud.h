#pragma once

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The parts every game's HUD has: the level caption and progress, the coin count, the turn
// banner, the mission texts and the player's info block. The main HUD (the level caption, the
// level progress and the settings panel's open button) and the player's block are shown and
// hidden as groups; the pointer handlers hold the orbit camera still while a HUD widget is touched.
class MainHud : public engine::Component {
public:
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> roundText;
    engine::Ref<engine::GameObject> userInfoUIRoot;
    engine::Ref<engine::Text> missionTitle;
    engine::Ref<engine::Text> missionDescribe;
    engine::Ref<engine::GameObject> levelProgressGo;

    void showMainUI();
    void hideMainUI();
    void showUserInfoUI();
    void hideUserInfoUI();
    void uiPointDown();
    void uiPointUp();

protected:
    // From now on, and at once, every value of the saved coins is written into `coinText`
    // (skipped while there is none).
    void showCoins();

private:
    engine::Subscription coinSubscription_;
};
