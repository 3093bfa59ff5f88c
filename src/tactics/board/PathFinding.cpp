/*
 * Finds a walking route with a greedy search over cells of type none, measuring distance as row
 * steps plus column steps. findViableWay1 starts one findViableWay walk from each free neighbour
 * of the start and keeps the shortest one that gets within one step of the target. getDirCount
 * then puts the start cell in front of the winner. Since each walk only looks one step ahead, the
 * result is a usable route but not always the shortest possible.
 */
#include "tactics/board/GridsCtrl.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool contains(const GridList& list, const Grid* grid) { return std::find(list.begin(), list.end(), grid) != list.end(); }

// x is the row and y the column, so a change in x is a move up or down the board.
bool isVerticalStep(const Grid& from, const Grid& to) { return from.x != to.x; }

} // namespace

int GridsCtrl::getGridsDistance(const Grid& grid1, const Grid& grid2) {
    return std::abs(grid1.x - grid2.x) + std::abs(grid1.y - grid2.y);
}

GridList GridsCtrl::getAroundGrids(const Grid& curGrid, GridType type) const {
    // Previous row, next row, previous column, next column; only board cells, never doors.
    const int offsets[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    GridList around;
    for (const auto& offset : offsets) {
        int row = curGrid.x + offset[0];
        int column = curGrid.y + offset[1];
        // The row is checked before it is used as an index, and the column limit is that row's own
        // length.
        if (row < 0 || row >= static_cast<int>(gridList.size()) || column < 0 ||
            column >= static_cast<int>(gridList[static_cast<std::size_t>(row)].size())) {
            continue;
        }
        const engine::Ref<Grid>& grid = gridList[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        if (grid->gridTypee == type && !contains(around, grid.get())) {
            around.push_back(grid);
        }
    }
    return around;
}

// The returned path holds at least firstViableGrid but may stop short of the target, so the caller
// has to test its last cell.
GridList GridsCtrl::findViableWay(const Grid& startGrid, const Grid& endGrid, Grid& firstViableGrid) const {
    GridList path{&firstViableGrid};
    GridList closed{&firstViableGrid};
    Grid* current = &firstViableGrid;
    bool previousVertical = firstViableGrid.x != startGrid.x;
    while (true) {
        if (getGridsDistance(*path.back(), endGrid) <= 1) {
            return path;
        }
        GridList open = getAroundGrids(*current, GridType::none);
        std::erase_if(open, [&](const engine::Ref<Grid>& g) { return contains(closed, g.get()); });
        if (open.empty()) {
            // Dead end: close this cell for good and back up one step.
            if (path.size() < 2) {
                return path;
            }
            closed.push_back(current);
            path.pop_back();
            current = path.back().get();
            // The cell backed up to is current again, so it leaves closed; it goes back in when
            // the walk moves on from it.
            std::erase(closed, current);
            continue;
        }
        int nearest = getGridsDistance(*open.front(), endGrid);
        for (const engine::Ref<Grid>& g : open) {
            nearest = std::min(nearest, getGridsDistance(*g, endGrid));
        }
        Grid* firstNearest = nullptr;
        Grid* sameAxis = nullptr;
        for (const engine::Ref<Grid>& g : open) {
            if (getGridsDistance(*g, endGrid) != nearest) {
                continue;
            }
            if (!firstNearest) {
                firstNearest = g.get();
            }
            // Ties go to the neighbour that keeps the walk straight. From (2,2) to (4,4), cells
            // (3,2) and (2,3) both lie 3 away; after a row move, (3,2) is taken.
            if (isVerticalStep(*current, *g) == previousVertical) {
                sameAxis = g.get(); // the last such neighbour wins
            }
        }
        Grid* chosen = sameAxis ? sameAxis : firstNearest;
        previousVertical = isVerticalStep(*current, *chosen);
        if (contains(path, chosen)) {
            return path;
        }
        path.push_back(chosen);
        closed.push_back(current);
        if (getGridsDistance(*chosen, endGrid) <= 1) {
            return path;
        }
        current = chosen;
    }
}

GridList GridsCtrl::findViableWay1(Grid& startGrid, const Grid& endGrid) const {
    std::vector<GridList> walks;
    for (const engine::Ref<Grid>& first : getAroundGrids(startGrid, GridType::none)) {
        walks.push_back(findViableWay(startGrid, endGrid, *first));
    }
    GridList result;
    std::size_t bound = 1000;
    for (GridList& walk : walks) {
        // The strict comparison keeps the earlier walk when lengths are equal. If no walk arrives,
        // the result stays empty.
        if (walk.size() < bound && getGridsDistance(*walk.back(), endGrid) <= 1) {
            bound = walk.size();
            // Called for its insertion of the start cell; the turn count is dropped. The bound is
            // taken first, so it compares with walks that do not have the start yet.
            getDirCount(walk, startGrid);
            result = walk;
        }
    }
    return result;
}

// Changes the list, so a second call would add the start twice. The cells (0,0), (0,1), (1,1)
// count as one turn.
int GridsCtrl::getDirCount(GridList& list, Grid& startGrid) {
    list.insert(list.begin(), &startGrid);
    int turns = 0;
    for (std::size_t i = 2; i < list.size(); ++i) {
        bool previousRowMove = list[i - 2]->x != list[i - 1]->x;
        bool rowMove = list[i - 1]->x != list[i]->x;
        turns += previousRowMove != rowMove;
    }
    return turns;
}
