#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <cstdint>

// What stands on a cell.
enum class GridType : std::int32_t { none = 0, player = 1, enemy = 2, barrier = 3, door = 4 };

// How a cell is highlighted.
enum class GridState : std::int32_t { none = 0, tip = 1, operation = 2 };

// One board cell: row `x`, column `y`, its occupant and its highlight.
class Grid : public engine::Component {
public:
    GridType gridTypee = GridType::none;
    engine::Ref<engine::GameObject> onGo;
    int x = 0;
    int y = 0;
    engine::Ref<engine::GameObject> renderTran;
    GridState gridState = GridState::none;
    engine::Ref<engine::GameObject> selectTipGo;
    engine::Color gridTip{0.8f, 0.0f, 0.0f, 1.0f};
    engine::Color gridSelected{0.0f, 0.8f, 0.0f, 1.0f};

    void initXY(int x, int y);
    void setGridType(GridType type, engine::GameObject* go);
    // Shows or hides the highlight in the state's colour, on this cell's own material.
    void gridStateFun(GridState state);
};
