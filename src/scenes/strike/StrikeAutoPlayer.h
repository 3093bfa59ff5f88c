#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace Kelvane4 {
class GameCtrl;
class Player;
} // namespace Kelvane4

namespace scenes::strike {

// Plays a strike fight the way a person would, through the real input path. Fights take turns:
// in one it plays to win, in the next to lose. To win it holds the on-screen stick towards the
// nearest enemy (where there is one) and taps as soon as a sweeping arrow points at a target; to
// lose it taps while the arrow points away (starting the HUD arrow with its key where nothing
// else would). On the result screen it presses the button to fight again. It drives the
// headless demo, --autoplay and the end-to-end tests.
class StrikeAutoPlayer : public engine::Component {
public:
    // Degrees inside the aim cone's edge a target must be before a tap: the arrow moves on a
    // degree or two before the tap is seen.
    float aimMargin = 5.0f;
    int victories = 0;
    int defeats = 0;
    int strikes = 0;

    void start() override;

private:
    engine::Routine playForever();
    engine::Routine fight(engine::Ref<Kelvane4::GameCtrl> game);
    engine::Routine leaveResultScreen();
    engine::Routine tap(engine::Vector2 at);
    bool playingToWin() const { return (victories + defeats) % 2 == 0; }
    // Whether a tap now would strike a target (or, when losing, would surely miss).
    bool tapPays(const Kelvane4::GameCtrl& game) const;
    // The striker's heading after a tap of the scene's arrow type.
    engine::Vector3 headingOnTap(const Kelvane4::GameCtrl& game) const;
    void steer(const Kelvane4::GameCtrl& game);
    void letGoOfTheStick();

    bool holdingStick_ = false;
};

} // namespace scenes::strike
