#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <string>

class Grid;

namespace engine {
class GameObject;
}

// Places a screen label (a widget holding a Text) over a point of the board, raised by `raise`
// screen pixels, with its text and colour; hidden while the point is behind the camera.
void placeBoardLabel(engine::GameObject& label, engine::Vector3 world, const std::string& text,
                     engine::Color color, float raise = 0.0f);

// How far a card's preview stands above the enemy's own label, in screen pixels.
inline constexpr float PreviewRaise = 32.0f;

// World units above a fighter's feet where its labels stand, over its bar and name.
inline constexpr float LabelHeight = 2.62f;

// Gives every shape of a marker's tree its colour.
void paintShapes(engine::GameObject& marker, engine::Color color);

// A point just above a cell's tiles, under the fighters' feet: where arrows and rings lie.
engine::Vector3 floorOf(const Grid& cell);
