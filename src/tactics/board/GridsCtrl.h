#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "tactics/board/Grid.h"
#include "tactics/cards/Card.h"

#include <vector>

// Answer of the grab-head direction query.
enum class mDirection : std::int32_t { none = 0, forward = 1, back = 2, left = 3, right = 4, other = 5 };

using GridList = std::vector<engine::Ref<Grid>>;

// The board of a level scene: builds the cells from the level layout and answers every question
// about them, including the reach of a card and the walk of an enemy.
class GridsCtrl : public engine::Component {
public:
    static inline engine::Ref<GridsCtrl> Instance;

    int x = 4;
    int y = 4;
    std::vector<GridList> gridList;
    engine::Prefab gridPrefab;
    GridList tipGridlist;
    engine::Ref<Grid> selectGrid;
    GridList selectGridList;
    GridList doorGrids;
    GridList barriarGrids;
    engine::Vector3 min_Y_Screen_Pos;
    // The type of the card whose reach tipArea1 highlighted last: the board draws a move's
    // reach apart from an attack's.
    CardType tipCardType = CardType::none;

    void awake() override;

    // Board and cells.
    void init();
    Grid* GetGrid(int x, int y) const;
    GridList GetGrid(GridType type) const;
    Grid* SetGrid(const std::vector<int>& coordinate, GridType gridType, engine::GameObject* onGo);
    void SetGrid(const std::vector<std::vector<int>>& coordinates, GridType gridType, engine::GameObject* onGo);
    const std::vector<GridList>& getGridList() const { return gridList; }
    void setSelectGrid(Grid* grid) { selectGrid = grid; }
    Grid* getSelectGrid() const { return selectGrid.get(); }
    void setSelectGridList(GridList list) { selectGridList = std::move(list); }
    const GridList& getSelectGridList() const { return selectGridList; }
    void initMin_Y_Screen_Pos();

    // Reach areas.
    const GridList& tipArea1(const Card& card, const Grid& curGrid);
    // The cells tipArea1 would highlight, in the same order, highlighting nothing: what a
    // forecast or a preview asks, so that it sees exactly the reach that will then act.
    GridList reachArea(const Card& card, const Grid& curGrid) const;
    void endTipArea();
    bool hasOtherBetweenGrids(const Grid& curGrid, const Grid& targetGrid) const;
    GridList findGrabHeadBarriarGrid(const Grid& targetGrid, float distance) const;
    mDirection getGrabHeadDir(const Grid& attackGrid, const Grid& hitGrid, const Grid& barriarGrid) const;
    mDirection getGrabHeadDir(const Grid& attackGrid, const Grid& hitGrid) const;

    // Path finding.
    static int getGridsDistance(const Grid& grid1, const Grid& grid2);
    GridList getAroundGrids(const Grid& curGrid, GridType type) const;
    GridList findViableWay(const Grid& startGrid, const Grid& endGrid, Grid& firstViableGrid) const;
    GridList findViableWay1(Grid& startGrid, const Grid& endGrid) const;
    static int getDirCount(GridList& list, Grid& startGrid);
};
