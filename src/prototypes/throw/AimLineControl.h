#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class TrajectoryControl;

// Shows the aimed path with a row of markers while the finger is down: the last marker sits at
// the path's end and none at the throw point.
class AimLineControl : public engine::Component {
public:
    engine::Ref<engine::GameObject> aimLine;
    std::vector<engine::Ref<engine::Transform>> points;
    engine::Ref<TrajectoryControl> trajectory;

    void start() override;

    void GetPoints();
    void ActiveAimLine();
    void Move();
    void DisableAimLine();
};
