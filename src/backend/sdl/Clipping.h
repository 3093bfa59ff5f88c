#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace backend::sdl {

// A corner of something drawn through the camera: its clip-space position (w is the depth in
// front of the camera), its colour and its texture coordinates (SDL's: origin at the top-left).
struct ClipVertex {
    engine::Vector4 position;
    engine::Color color;
    engine::Vector2 uv;
};

// A convex polygon in clip space. Cutting a quad by the six planes below leaves at most ten corners.
// The corners are left uninitialised: polygons are made by the thousand per frame.
struct ClipPolygon {
    static constexpr std::size_t Capacity = 12;
    std::array<ClipVertex, Capacity> vertices;
    std::size_t count = 0;
};

// How far beyond the view's edges, in view widths, a polygon may reach before it is cut: far
// enough that little is ever cut, near enough that the rasteriser's fixed-point sums stay small.
inline constexpr float GuardBand = 4.0f;

// One bit per plane of the view that the point lies outside of; 0 inside them all. A shape whose
// corners all have 0 needs no cutting, one whose corners share a bit is wholly out of view.
std::uint8_t outcode(const engine::Vector4& position);

// Cuts `polygon` in place to its part in front of the near plane, before the far plane and
// inside the guard band around the view; attributes are interpolated linearly in clip space,
// where that is exact. Returns false when nothing is left.
bool clipToView(ClipPolygon& polygon);

} // namespace backend::sdl
