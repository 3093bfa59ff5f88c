#pragma once

#include "engine/math/Vector2.h"

// Where widgets sit in their parent's rectangle: every screen's layout is written with these
// names, so how the UI is anchored and scaled is decided here, in one place.
namespace scenes {

// A widget's place in its parent's rectangle: anchors and pivot as fractions of the parent's
// width and height from its bottom-left corner, the position of the pivot relative to the
// anchors and the size, in pixels (for stretched anchors, the size is what is added to the
// stretch).
struct WidgetSpec {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position;
    engine::Vector2 size{100.0f, 100.0f};
};

// The screen every layout is written for, in pixels: a canvas made with makeCanvas scales it to
// the real screen by one factor (the smaller of the two ratios), so the whole of it always fits
// and widgets pinned to corners, edges and the centre keep their places on any window.
constexpr engine::Vector2 ReferenceResolution{1280.0f, 720.0f};

// Points of a rectangle, as fractions of its width and height from the bottom-left corner.
constexpr engine::Vector2 TopLeft{0.0f, 1.0f};
constexpr engine::Vector2 Top{0.5f, 1.0f};
constexpr engine::Vector2 TopRight{1.0f, 1.0f};
constexpr engine::Vector2 Left{0.0f, 0.5f};
constexpr engine::Vector2 Middle{0.5f, 0.5f};
constexpr engine::Vector2 Right{1.0f, 0.5f};
constexpr engine::Vector2 BottomLeft{0.0f, 0.0f};
constexpr engine::Vector2 Bottom{0.5f, 0.0f};
constexpr engine::Vector2 BottomRight{1.0f, 0.0f};

// A widget pinned to one point of its parent's rectangle by its own `pivot` point.
WidgetSpec pinned(engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 position,
                  engine::Vector2 size);
// A widget pinned to one point of its parent by the same point of its own: a corner to its
// corner, an edge to its edge.
WidgetSpec pinned(engine::Vector2 point, engine::Vector2 position, engine::Vector2 size);
// A widget centred on a point of its parent's rectangle.
WidgetSpec centredOn(engine::Vector2 point, engine::Vector2 size);
// A widget as wide as its parent (plus `size.x`), held at the height of `edge` by the same
// point of its own.
WidgetSpec spanningWidth(engine::Vector2 edge, engine::Vector2 position, engine::Vector2 size);
// A widget stretched over its parent's whole rectangle.
WidgetSpec stretched();

} // namespace scenes
