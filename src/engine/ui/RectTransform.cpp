/*
 * Computes a rectangle from its parent's rectangle, its anchors, pivot and size, and converts
 * between local and anchored positions. Nothing derived is stored: the size and the anchored
 * position are worked out on each call by climbing the parents. Every setter of a layout field
 * therefore goes through changeRect, which notes the anchored positions before the change and
 * writes them back afterwards.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/FinalCast.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

bool same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

Vector2 multiply(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

using KeptPositions = std::vector<std::pair<RectTransform*, Vector2>>;

// Parents before children, so each child is placed against its parent's final rectangle.
void collectDescendants(const Transform& node, KeptPositions& kept) {
    // A child without a rectangle ends the descent, so rectangles below it are not collected; they
    // measure against an empty parent and do not depend on this one.
    for (Transform* child : node.children()) {
        if (auto* rect = finalCast<RectTransform>(child)) {
            kept.emplace_back(rect, rect->anchoredPosition());
            collectDescendants(*rect, kept);
        }
    }
}

} // namespace

// The positions must be read before the change, because anchoredPosition is derived from the
// current rectangles. Writing them back then moves the local positions to fit the new ones.
template <class Change> void RectTransform::changeRect(Change&& change) {
    Vector2 own = anchoredPosition();
    KeptPositions kept;
    collectDescendants(*this, kept);
    change();
    setAnchoredPosition(own);
    for (auto& [node, position] : kept) {
        node->setAnchoredPosition(position);
    }
}

void RectTransform::setAnchorMin(Vector2 anchor) {
    if (!same(anchor, anchorMin_)) {
        changeRect([&] { anchorMin_ = anchor; });
    }
}

void RectTransform::setAnchorMax(Vector2 anchor) {
    if (!same(anchor, anchorMax_)) {
        changeRect([&] { anchorMax_ = anchor; });
    }
}

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    if (!same(min, anchorMin_) || !same(max, anchorMax_)) {
        // Both anchors change in one step, so the descendants are collected and placed once.
        changeRect([&] {
            anchorMin_ = min;
            anchorMax_ = max;
        });
    }
}

void RectTransform::setPivot(Vector2 pivot) {
    if (!same(pivot, pivot_)) {
        changeRect([&] { pivot_ = pivot; });
    }
}

void RectTransform::setSizeDelta(Vector2 size) {
    if (!same(size, sizeDelta_)) {
        changeRect([&] { sizeDelta_ = size; });
    }
}

Rect RectTransform::parentRect() const {
    auto* rectParent = finalCast<const RectTransform>(parent());
    return rectParent ? rectParent->rect() : Rect{};
}

// With anchors 0 and 1, pivot 0.25 and a parent spanning x -100 to 100, the fraction is 0.25 and
// the reference x is -50.
Vector2 RectTransform::anchorReference(const Rect& parentRect) const {
    Vector2 fraction{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                     anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return parentRect.position() + multiply(parentRect.size(), fraction);
}

Vector2 RectTransform::anchoredPosition() const {
    return localPosition().xy() - anchorReference(parentRect());
}

void RectTransform::setAnchoredPosition(Vector2 position) {
    Vector2 local = anchorReference(parentRect()) + position;
    // An unchanged x and y leaves the transform untouched; otherwise z is carried over.
    if (!same(local, localPosition().xy())) {
        setLocalPosition({local.x, local.y, localPosition().z});
    }
}

// In a parent 400 wide, anchors 0.25 and 0.75 with a sizeDelta of 20 give a width of 220; pivot
// 0.5 puts the left edge at -110.
Rect RectTransform::rectIn(Vector2 parentSize) const {
    Vector2 size = multiply(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    return rectIn(parentRect().size());
}

std::array<Vector3, 4> RectTransform::worldCornersOf(const Rect& r) const {
    const Matrix4x4& toWorld = localToWorldMatrix();
    return {toWorld.multiplyPoint3x4({r.xMin(), r.yMin(), 0.0f}),
            toWorld.multiplyPoint3x4({r.xMin(), r.yMax(), 0.0f}),
            toWorld.multiplyPoint3x4({r.xMax(), r.yMax(), 0.0f}),
            toWorld.multiplyPoint3x4({r.xMax(), r.yMin(), 0.0f})};
}

// The minimum and maximum are taken over all four corners because rotation or negative scale can
// make any of them the outermost. For a rotated rectangle the bounds are larger than the rectangle
// itself.
Rect RectTransform::screenRect() const {
    std::array<Vector3, 4> corners = worldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

} // namespace engine
