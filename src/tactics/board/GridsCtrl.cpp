/*
 * Builds the board from the level layout and answers lookups by coordinate or by occupant type.
 * init fills gridList row by row and must run before the lookups and SetGrid can find a cell. Both
 * forms of SetGrid write the occupant straight into the cells, and the type lookup reads it back
 * from there. Door cells are kept in a separate list that only the coordinate lookup consults.
 */
#include "tactics/board/GridsCtrl.h"

#include "core/LevelCtrl.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"

#include <algorithm>
#include <string>

using engine::GameObject;
using engine::Vector3;

void GridsCtrl::awake() { Instance = this; }

void GridsCtrl::init() {
    LevelCtrl* level = LevelCtrl::Instance();
    // at() throws if the layout gives fewer than two sizes. Rows are appended without clearing
    // gridList, so init is meant to run once.
    x = level->GridsList.at(0);
    y = level->GridsList.at(1);
    int counter = 0;
    for (int i = 0; i < x; ++i) {
        GridList row;
        for (int j = 0; j < y; ++j) {
            ++counter;
            GameObject* cell = engine::instantiate(gridPrefab);
            // Names count from 1 along the rows: on a board 4 columns wide, cell [1, 0] is "5".
            cell->setName(std::to_string(counter));
            cell->transform()->setParent(transform());
            // The first child of the board is its anchor: cell [0, 0] sits on it.
            Vector3 anchor = transform()->getChild(0)->position();
            cell->transform()->setPosition(anchor);
            Vector3 s = cell->transform()->localScale();
            // Columns run along +x and rows along -z, spaced by the cell's scale: at scale 1, cell
            // [2, 3] lies 3 along x and -2 along z from the anchor.
            cell->transform()->setPosition({anchor.x + s.x * static_cast<float>(j), anchor.y,
                                            anchor.z - s.z * static_cast<float>(i)});
            Grid* grid = cell->getComponent<Grid>();
            grid->x = i;
            grid->y = j;
            row.push_back(grid);
        }
        gridList.push_back(std::move(row));
    }
    // Barriers come last because SetGrid needs the finished rows.
    SetGrid(level->barriarGrids, GridType::barrier, nullptr);
}

Grid* GridsCtrl::GetGrid(int row, int column) const {
    if (row >= 0 && row < static_cast<int>(gridList.size()) && column >= 0 &&
        column < static_cast<int>(gridList[static_cast<std::size_t>(row)].size())) {
        return gridList[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].get();
    }
    // Coordinates off the board may still name a door; if several doors match, the last one wins.
    Grid* door = nullptr;
    for (const engine::Ref<Grid>& candidate : doorGrids) {
        if (candidate && candidate->x == row && candidate->y == column) {
            door = candidate.get();
        }
    }
    return door;
}

GridList GridsCtrl::GetGrid(GridType type) const {
    GridList found;
    for (const GridList& row : gridList) {
        for (const engine::Ref<Grid>& grid : row) {
            if (grid && grid->gridTypee == type) {
                found.push_back(grid);
            }
        }
    }
    return found;
}

Grid* GridsCtrl::SetGrid(const std::vector<int>& coordinate, GridType gridType, GameObject* onGo) {
    if (coordinate.size() < 2) {
        return nullptr;
    }
    int row = coordinate[0];
    int column = coordinate[1];
    // Unlike GetGrid, this does not fall back to doors, so off-board coordinates give null and
    // change nothing.
    if (row < 0 || row >= static_cast<int>(gridList.size()) || column < 0 ||
        column >= static_cast<int>(gridList[static_cast<std::size_t>(row)].size())) {
        return nullptr;
    }
    Grid* grid = gridList[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].get();
    grid->gridTypee = gridType;
    grid->onGo = onGo;
    return grid;
}

void GridsCtrl::SetGrid(const std::vector<std::vector<int>>& coordinates, GridType gridType, GameObject* onGo) {
    for (const std::vector<int>& coordinate : coordinates) {
        Grid* grid = SetGrid(coordinate, gridType, onGo);
        // A cell named twice in the layout is listed as a barrier only once.
        if (grid && gridType == GridType::barrier &&
            std::find(barriarGrids.begin(), barriarGrids.end(), grid) == barriarGrids.end()) {
            barriarGrids.push_back(grid);
        }
    }
}

void GridsCtrl::initMin_Y_Screen_Pos() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return;
    }
    float best = 10000.0f;
    for (const GridList& row : gridList) {
        for (const engine::Ref<Grid>& grid : row) {
            Vector3 screen = camera->worldToScreenPoint(grid->transform()->position());
            // On equal heights the first cell in row order is kept.
            if (screen.y < best) {
                best = screen.y;
                min_Y_Screen_Pos = screen;
            }
        }
    }
    // Shifted only after the search, so the comparison uses the true heights: a lowest cell at y =
    // 300 gives 200.
    min_Y_Screen_Pos.y -= 100.0f;
}
