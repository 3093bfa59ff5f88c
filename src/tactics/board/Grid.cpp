/*
 * Stores a cell's position, occupant and highlight state, and shows that state on the highlight
 * object.
 */
#include "tactics/board/Grid.h"

#include "engine/render/MeshRenderer.h"

void Grid::initXY(int row, int column) {
    x = row;
    y = column;
}

void Grid::setGridType(GridType type, engine::GameObject* go) {
    gridTypee = type;
    onGo = go;
}

void Grid::gridStateFun(GridState state) {
    // Kept even when the cell has no highlight object to show it.
    gridState = state;
    engine::GameObject* highlight = renderTran.get();
    if (!highlight) {
        return;
    }
    highlight->setActive(state != GridState::none);
    if (auto* renderer = highlight->getComponent<engine::MeshRenderer>()) {
        // Only operation gets the selected colour.
        renderer->material().setColor("_BaseColor", state == GridState::operation ? gridSelected : gridTip);
    }
}
