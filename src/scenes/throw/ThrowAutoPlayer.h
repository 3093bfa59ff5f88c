#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "scenes/throw/ShotPlanner.h"

#include <optional>
#include <string>
#include <vector>

class TrajectoryControl;

namespace scenes::throwing {

// Plays the throwing game the way a person would, through the real input path: it presses on
// the aim plane, drags sideways to bend the throw where a target needs it, and releases. Rounds
// take turns: in one it knocks every target down, in the next it throws wide to show the failure
// screen; on either screen it presses restart. It drives the headless demo and --autoplay.
class ThrowAutoPlayer : public engine::Component {
public:
    // Seconds of game time between a stone's end and the next throw.
    float pause = 0.4f;
    int victories = 0;
    int failures = 0;
    int throws = 0;

    void start() override;

private:
    engine::Routine playForever();
    engine::Routine leaveOutcomeScreen();
    engine::Routine throwOnce(engine::Ref<TrajectoryControl> trajectory);
    engine::Routine planShot(engine::Ref<TrajectoryControl> trajectory);
    engine::Routine press(engine::Vector2 at, float dragPixels);
    bool playingForTheWin() const { return (victories + failures) % 2 == 0; }
    std::optional<Shot> wideShot(const ShotPlanner& planner, engine::Vector3 spot) const;
    std::optional<Shot> straightShot(const ShotPlanner& planner, const std::vector<engine::Vector3>& spots) const;

    std::optional<Shot> planned_;
};

} // namespace scenes::throwing
