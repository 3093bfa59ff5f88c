#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <string>

class Grid;

namespace engine {
class GameObject;
}

// Places a screen label (a widget holding a Text) over a point of the board, with its text and
// colour; hidden while the point is behind the camera.
void placeBoardLabel(engine::GameObject& label, engine::Vector3 world, const std::string& text, engine::Color color);

// World units above a fighter's feet where its labels float, over its bar.
inline constexpr float LabelHeight = 2.75f;

// Gives every shape of a marker's tree its colour.
void paintShapes(engine::GameObject& marker, engine::Color color);

// A point just above a cell's tiles, under the fighters' feet: where arrows and rings lie.
engine::Vector3 floorOf(const Grid& cell);
