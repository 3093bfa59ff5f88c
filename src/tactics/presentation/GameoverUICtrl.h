#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <cstdint>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine

enum class gameOverResult : std::int32_t { none = 0, win = 1, lose = 2 };

// The result screen: the award of a won level and the restart and next-level buttons. The ending
// cut-scenes reveal it through its canvas group.
class GameoverUICtrl : public engine::Component {
public:
    static inline engine::Ref<GameoverUICtrl> instance;

    engine::Ref<engine::Text> sceneLevelText_WIN;
    engine::Ref<engine::Text> describeText_WIN;
    engine::Ref<engine::Text> sceneLevelText_LOSE;
    engine::Ref<engine::Text> describeText_LOSE;
    engine::Ref<engine::Text> enemyCountText;
    engine::Ref<engine::Text> awardCoinText;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Button> restartBtn;
    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::GameObject> losePanel;
    gameOverResult gameoverRes = gameOverResult::none;

    void awake() override;
    void start() override;

    void show(bool win, float time);
    engine::Routine IEgameOver(bool win, float time);
    void show(bool win);
    void hide();
    void restartBtnClick();
    void nextBtnClick();

private:
    // The level label, the level progress display, the player's controls and the settings button.
    void setHudShown(bool shown);
};
