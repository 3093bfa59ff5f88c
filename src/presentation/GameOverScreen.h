#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <cstdint>

class MainHud;

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine

enum class gameOverResult : std::int32_t { none = 0, win = 1, lose = 2 };

// What every game's result screen shares: its widgets, the start-up that leaves it invisible and
// deaf to touches with its two buttons bound once, the delayed display, and hiding it again with
// the HUD brought back. What a win or a loss shows, and where the buttons lead, is each game's.
class GameOverScreen : public engine::Component {
public:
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

    void start() override;

    engine::Routine IEgameOver(bool win, float time);
    virtual void show(bool win) = 0;
    void hide();
    virtual void restartBtnClick() = 0;
    virtual void nextBtnClick() = 0;

protected:
    // The HUD the screen covers: its main parts and the player's block go while it shows.
    virtual MainHud* hud() const = 0;
    void setHudShown(bool shown);
};
