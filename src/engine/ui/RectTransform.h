#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Transform.h"

#include <array>

namespace engine {

// The transform of a UI object: a rectangle placed inside its parent's rectangle.
//
// - anchorMin / anchorMax: fractions (0 to 1 on each axis) of the parent's rectangle where this
//   rectangle's corners hook on; equal anchors pin a point, apart they stretch with the parent.
// - sizeDelta: the size beyond the span between the anchors (the plain size for pinned anchors).
// - pivot: fractions of this rectangle; the point the position refers to and the object turns
//   and scales about.
// - anchoredPosition: the pivot's offset from the anchors' reference point (the point between
//   the anchors picked by the pivot).
//
// The local position stays the truth, as for any transform: anchoredPosition is read from it, so
// setting the world position directly (a card following the finger) moves anchoredPosition
// along. When this rectangle changes (size, anchors, pivot, or a canvas following the screen),
// its children keep their anchored positions: a child pinned to the top-right corner stays in
// that corner and a stretched child stretches along. A rectangle whose parent has none (the
// canvas) measures against an empty parent: its size is sizeDelta.
//
// New UI objects: GameObject::createWith<RectTransform>(name). Defaults: anchors and pivot at
// the centre, 100 x 100 pixels.
class RectTransform final : public Transform {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 anchor);
    void setAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 pivot);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 size);

    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 position);

    // In local space, relative to the pivot: (-pivot * size, size).
    Rect rect() const;
    // The same inside a parent rectangle of this size (for walkers that carry the parent's size).
    Rect rectIn(Vector2 parentSize) const;
    // World corners of a local rectangle: bottom-left, top-left, top-right, bottom-right. On an
    // overlay canvas world x and y are screen pixels.
    std::array<Vector3, 4> worldCornersOf(const Rect& localRect) const;
    std::array<Vector3, 4> worldCorners() const { return worldCornersOf(rect()); }
    // The screen-aligned bounds of the world corners.
    Rect screenRect() const;

private:
    Rect parentRect() const;
    Vector2 anchorReference(const Rect& parentRect) const;
    // Applies a change of this rectangle while this object and its rectangle descendants keep
    // their anchored positions.
    template <class Change> void changeRect(Change&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

} // namespace engine
