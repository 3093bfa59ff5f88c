#pragma once

#include "presentation/GameOverScreen.h"

// The result screen of a tactics level: the award of a won level and the restart and next-level
// buttons. The ending cut-scenes reveal it through its canvas group.
class GameoverUICtrl final : public GameOverScreen {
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
