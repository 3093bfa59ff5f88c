#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// Where content sits inside a rectangle: text in its label, cells in a grid layout.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The anchor as fractions of the free space: x from the left, y from the bottom (0, 0.5 or 1).
constexpr Vector2 anchorFraction(TextAnchor anchor) {
    int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

} // namespace engine
