#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class TrajectoryControl;

namespace scenes::throwing {

// The level's keys: L logs every character's pose and animation point, P plays that snapshot
// back, and D switches the development view (the debug lines of the casts and of the aimed path)
// on and off. The view starts off: players see the game, not its debug lines.
class ThrowKeys : public engine::Component {
public:
    engine::Ref<engine::Text> note;
    engine::Ref<TrajectoryControl> trajectory;

    void awake() override;
    void update() override;

private:
    void say(const std::string& text);
};

} // namespace scenes::throwing
