#pragma once

#include "strike/Kelvane4/GameCtrl.h"

namespace Kelvane2 {

class Player;

// The fight of variant 2: the striker runs at the nearest enemy from the start, and the only
// input is the tap strike. The win comes a second after the last enemy's removal, whatever its
// death delay. The controller has no use for Kelvane4's swipe speed or joystick.
class GameCtrl : public Kelvane4::GameCtrl {
protected:
    void requireVariantParts() override;
    void startFight() override;
    void subscribeInput() override;
    void unsubscribeInput() override;
    float replayDelay(float) const override { return 1.0f; }
    float winScreenDelay(float) const override { return 1.0f; }

    // The striker, as the fighter of the variants without state.
    Player& striker() const;
};

} // namespace Kelvane2
