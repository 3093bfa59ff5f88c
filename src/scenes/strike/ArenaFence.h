#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace scenes::strike {

// Keeps the fighters on the floor: a fighter that runs or dashes to its edge stops there, as at
// a wall, instead of leaving the arena.
class ArenaFence : public engine::Component {
public:
    float halfSize = 13.0f; // units from the centre to the fence on either axis
    std::vector<engine::Ref<engine::Transform>> fighters;

    void lateUpdate() override;
};

} // namespace scenes::strike
