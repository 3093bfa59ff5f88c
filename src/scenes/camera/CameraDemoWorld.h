#pragma once

#include "engine/math/Vector3.h"

#include <vector>

class ObstacleDeal;
class PlayerCameraControl;
class PlayerMove;

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace scenes::cameraDemo {

// A 6 x 6 board: cell (row, column) at (column, 0, -row), so its centre is (2.5, 0, -2.5).
inline constexpr engine::Vector3 BoardCentre{2.5f, 0.0f, -2.5f};

// The board's tiles under one root at the board's centre.
engine::Transform* buildBoard();
// Four groups of walls and pillars beyond the board's edges, one on each side.
std::vector<engine::Transform*> buildScenery();
// A fighter of primitive shapes, about 1.8 units tall, standing on a cell.
engine::GameObject* buildFighter(int row, int column);
// The main camera, orbiting the board, with its shake switched off.
PlayerCameraControl* buildOrbitCamera();
// A sun from above and behind the camera's first station.
void buildLight();

} // namespace scenes::cameraDemo
