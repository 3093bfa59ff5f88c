#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// Places the active children of its object in a grid of equal cells, filling rows from the
// top-left corner, left to right, in child order. Each child gets the cell size and is pinned
// to the top-left corner of this rectangle; the block of cells sits in the rectangle as
// `childAlignment` says. Spacing may be negative (cells overlap). Applied at every layout
// update while enabled; a disabled layout leaves its children where they are.
class GridLayoutGroup : public Component {
public:
    enum class Constraint {
        Flexible,         // as many columns as fit the width
        FixedColumnCount, // `constraintCount` columns
        FixedRowCount     // `constraintCount` rows
    };

    Vector2 cellSize() const { return cellSize_; }
    void setCellSize(Vector2 size) { cellSize_ = size; }
    Vector2 spacing() const { return spacing_; }
    void setSpacing(Vector2 spacing) { spacing_ = spacing; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }
    Constraint constraint() const { return constraint_; }
    void setConstraint(Constraint constraint, int count = 1);
    int constraintCount() const { return constraintCount_; }

    void onEnable() override;
    void onDisable() override;

    // Places the children now.
    void applyLayout();

private:
    struct Grid {
        int columns;
        int rows;
    };
    Grid gridFor(int cells, float width) const;

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 1;
};

} // namespace engine
