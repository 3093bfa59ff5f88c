#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Image;
}

namespace scenes {

// The HUD's level progress display: one pip per level of the current stage of five, lit up to
// the current level.
class LevelProgress : public engine::Component {
public:
    static constexpr int LevelsPerStage = 5;

    std::vector<engine::Ref<engine::Image>> pips;
    engine::Color lit;
    engine::Color unlit;

    void start() override;
};

} // namespace scenes
