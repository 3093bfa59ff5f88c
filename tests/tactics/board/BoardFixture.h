/*
 * Builds a grid of cells directly in a scene and lets a test set the type of single cells, so
 * board rules can be checked without fighters or a level. makeBoard has to come first, because the
 * other board helpers go through the board pointer it fills in.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "support/RuntimeFixture.h"
#include "tactics/board/GridsCtrl.h"

#include <string>

namespace testing_support {

// A bare board of rows x columns cells, without templates or a level layout.
class BoardFixture : public RuntimeFixture {
protected:
    void makeBoard(int rows, int columns) {
        // The builder captures the counts by reference, so it has to run before makeBoard returns.
        loadScene("Board", [&] {
            board = engine::GameObject::create("Board")->addComponent<GridsCtrl>();
            for (int r = 0; r < rows; ++r) {
                GridList row;
                for (int c = 0; c < columns; ++c) {
                    // Names count from 1 along the rows: with 4 columns, row 1, column 2 is called
                    // "7".
                    auto* cell = engine::GameObject::create(std::to_string(r * columns + c + 1))->addComponent<Grid>();
                    cell->initXY(r, c);
                    row.push_back(cell);
                }
                board->gridList.push_back(row);
            }
            board->x = rows;
            board->y = columns;
        });
    }

    Grid& at(int r, int c) { return *board->GetGrid(r, c); }
    void put(int r, int c, GridType type) { at(r, c).gridTypee = type; }
    // Marks the cell and also lists it in barriarGrids, which put alone does not do. Calling it
    // twice for one cell lists that cell twice.
    void barrier(int r, int c) {
        put(r, c, GridType::barrier);
        board->barriarGrids.push_back(&at(r, c));
    }
    // The door is an extra cell outside gridList; the regular cell with the same coordinates keeps
    // its type.
    Grid& door(int r, int c) {
        auto* cell = engine::GameObject::create("door")->addComponent<Grid>();
        cell->initXY(r, c);
        cell->gridTypee = GridType::door;
        board->doorGrids.push_back(cell);
        return *cell;
    }

    // The cells of a list as "[r,c]" pairs, in order.
    static std::string cells(const GridList& list) {
        std::string text;
        for (const engine::Ref<Grid>& g : list) {
            text += "[" + std::to_string(g->x) + "," + std::to_string(g->y) + "]";
        }
        return text;
    }

    GridsCtrl* board = nullptr;
};

} // namespace testing_support
