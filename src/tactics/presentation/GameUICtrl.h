#pragma once

#include "engine/math/Vector3.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

enum class roundEnum : std::int32_t;

// The in-game HUD: level, coins, momentum, the turn banner, the end-turn button, the card
// description bubble and the fighters' HP bars as a group.
class GameUICtrl : public engine::Component {
public:
    static inline engine::Ref<GameUICtrl> instance;

    engine::Ref<engine::Text> APText;
    engine::Ref<engine::Button> endRoundBtn;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> roundText;
    engine::Ref<engine::GameObject> userInfoUIRoot;
    engine::Ref<engine::RectTransform> cardDescribeTran;
    engine::Ref<engine::Text> cardDescribeText;
    engine::Ref<engine::GameObject> gridTipIcon;
    engine::Ref<engine::Text> missionTitle;
    engine::Ref<engine::Text> missionDescribe;
    engine::Ref<engine::GameObject> levelProgressGo;

    void awake() override;
    void start() override;

    void showMainUI();
    void hideMainUI();
    void showUserInfoUI();
    void hideUserInfoUI();
    void showAllHpUI();
    void hideAllHpUI();
    void showCardDescribe(engine::Vector3 pos, const std::string& str);
    void hideCardDescribe();
    void showGridTipUI(engine::Vector3 pos);
    void hideGridTipUI();
    void endRoundBtnClick();
    void uiPointDown();
    void uiPointUp();

private:
    void onRound(roundEnum round);

    engine::Subscription roundSubscription_;
    engine::Subscription coinSubscription_;
};
