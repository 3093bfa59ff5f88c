/*
 * Fills in WidgetSpec values for the common placements, the shorter helpers passing their
 * arguments on to the four-argument pinned.
 */
#include "scenes/Layout.h"

namespace scenes {

WidgetSpec pinned(engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 position,
                  engine::Vector2 size) {
    return {anchor, anchor, pivot, position, size};
}

WidgetSpec pinned(engine::Vector2 point, engine::Vector2 position, engine::Vector2 size) {
    return pinned(point, point, position, size);
}

WidgetSpec centredOn(engine::Vector2 point, engine::Vector2 size) { return pinned(point, Middle, {}, size); }

WidgetSpec spanningWidth(engine::Vector2 edge, engine::Vector2 position, engine::Vector2 size) {
    // The anchors differ only in x, so just the width stretches: size {-40, 50} gives a widget 40
    // pixels narrower than its parent and 50 high.
    return {{0.0f, edge.y}, {1.0f, edge.y}, edge, position, size};
}

WidgetSpec stretched() { return {BottomLeft, TopRight, Middle, {}, {}}; }

} // namespace scenes
