#pragma once

#include "engine/math/Vector3.h"
#include "engine/reactive/Subscription.h"
#include "presentation/MainHud.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

enum class roundEnum : std::int32_t;

// The in-game HUD of a tactics level: besides the parts every HUD has, the momentum, the end-turn
// button, the card description bubble, the cell marker and the fighters' HP bars as a group.
class GameUICtrl : public MainHud {
public:
    static inline engine::Ref<GameUICtrl> instance;

    engine::Ref<engine::Text> APText;
    engine::Ref<engine::Button> endRoundBtn;
    engine::Ref<engine::RectTransform> cardDescribeTran;
    engine::Ref<engine::Text> cardDescribeText;
    engine::Ref<engine::GameObject> gridTipIcon;

    void awake() override;
    void start() override;

    void showAllHpUI();
    void hideAllHpUI();
    void showCardDescribe(engine::Vector3 pos, const std::string& str);
    void hideCardDescribe();
    void showGridTipUI(engine::Vector3 pos);
    void hideGridTipUI();
    void endRoundBtnClick();

private:
    void onRound(roundEnum round);

    engine::Subscription roundSubscription_;
};
