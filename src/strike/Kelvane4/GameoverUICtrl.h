#pragma once

#include "presentation/GameOverScreen.h"

namespace Kelvane4 {

// The strike game's result screen: it fades itself in, shows the enemies the fight began with
// and their award, and both its buttons play the same scene again.
class GameoverUICtrl : public GameOverScreen {
public:
    static inline engine::Ref<GameoverUICtrl> instance;

    void awake() override;

    void show(bool win, float time);
    void show(bool win) override;
    void restartBtnClick() override;
    void nextBtnClick() override;

protected:
    MainHud* hud() const override;
};

} // namespace Kelvane4
