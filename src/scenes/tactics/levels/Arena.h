#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The board of a level scene and everything around it, laid out from the prepared level layout.
namespace scenes::tactics {

struct BoardShape {
    int rows = 4;
    int columns = 4;

    // Cell [0, 0] sits here, so the board is centred on the world origin.
    engine::Vector3 anchor() const;
    engine::Vector3 cellPosition(int row, int column) const;
};

// The board controller with its anchor, cell template, door cells and barrier crates.
engine::GameObject* buildBoard(const BoardShape& shape, const std::vector<std::vector<int>>& barriers);
// Floor and the scenery walls (the see-through fader's roots) around the board.
void buildArena(const BoardShape& shape);
// The main camera on its orbit rig, and the light.
engine::GameObject* buildCameraRig(const BoardShape& shape, float fieldOfView);

} // namespace scenes::tactics
