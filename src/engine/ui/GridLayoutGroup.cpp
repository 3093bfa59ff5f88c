/*
 * Arranges the active RectTransform children in a grid of equal cells. applyLayout() collects the
 * children, asks gridFor() for the columns and rows, places the whole block by the alignment and
 * then sets each child's anchors, size and position. The group registers with the UiSystem on
 * enable and leaves it on disable.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/scene/FinalCast.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

void GridLayoutGroup::setConstraint(Constraint constraint, int count) {
    constraint_ = constraint;
    constraintCount_ = std::max(count, 1);
}

void GridLayoutGroup::onEnable() {
    UiSystem::current().addLayout(*this);
}

void GridLayoutGroup::onDisable() {
    UiSystem::current().removeLayout(*this);
}

GridLayoutGroup::Grid GridLayoutGroup::gridFor(int cells, float width) const {
    auto divideUp = [](int a, int b) { return (a + b - 1) / b; };
    int columns = 1;
    switch (constraint_) {
    case Constraint::FixedColumnCount:
        columns = constraintCount_;
        break;
    case Constraint::FixedRowCount:
        columns = divideUp(cells, constraintCount_);
        break;
    case Constraint::Flexible: {
        float step = cellSize_.x + spacing_.x;
        // A row of n cells has n - 1 gaps, so one spacing is added to the width: 320 with cells of
        // 100 and spacing 10 gives 330 / 110 = 3 columns. The extra 0.001 keeps rounding from
        // losing a column on an exact fit.
        columns = step > 0.0f ? static_cast<int>(std::floor((width + spacing_.x + 0.001f) / step)) : cells;
        break;
    }
    }
    // No more columns than cells, so the block is aligned by the cells it holds; at least one,
    // since the column count is a divisor.
    columns = std::clamp(columns, 1, std::max(cells, 1));
    return {columns, divideUp(cells, columns)};
}

void GridLayoutGroup::applyLayout() {
    auto* own = finalCast<RectTransform>(transform());
    if (!own) {
        return;
    }
    std::vector<RectTransform*> cells;
    for (Transform* child : own->children()) {
        auto* rect = finalCast<RectTransform>(child);
        if (rect && child->gameObject()->activeSelf() && !child->gameObject()->isDestroying()) {
            cells.push_back(rect);
        }
    }
    if (cells.empty()) {
        return;
    }
    Rect area = own->rect();
    Grid grid = gridFor(static_cast<int>(cells.size()), area.width);
    Vector2 block{grid.columns * cellSize_.x + (grid.columns - 1) * spacing_.x,
                  grid.rows * cellSize_.y + (grid.rows - 1) * spacing_.y};
    Vector2 align = anchorFraction(childAlignment_);
    // Offsets from the top-left corner, x to the right and y downwards.
    float left = (area.width - block.x) * align.x;
    float top = (area.height - block.y) * (1.0f - align.y);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        int column = static_cast<int>(i) % grid.columns;
        int row = static_cast<int>(i) / grid.columns;
        float x = left + column * (cellSize_.x + spacing_.x);
        float y = top + row * (cellSize_.y + spacing_.y);
        RectTransform& cell = *cells[i];
        cell.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        cell.setSizeDelta(cellSize_);
        Vector2 pivot = cell.pivot();
        // Anchored y grows upwards, hence the minus. With a centred pivot, a 100x100 cell at x
        // 110, y 0 is placed at (160, -50).
        cell.setAnchoredPosition({x + pivot.x * cellSize_.x, -(y + (1.0f - pivot.y) * cellSize_.y)});
    }
}

} // namespace engine
