/*
 * Decides which cells a card can reach and marks them on the board. reachArea tests each cell
 * against the rule of the card's kind, using its offset from the acting cell and, for some kinds,
 * the cells between or the barriers beside it. tipArea1 stores that result in tipGridlist and
 * marks it, and endTipArea later unmarks the same list. getGrabHeadDir works separately, turning
 * the positions of attacker, target and barrier into a direction.
 */
#include "tactics/board/GridsCtrl.h"

#include <cmath>
#include <cstdlib>

namespace {

GridType opposingType(GridType actor) {
    switch (actor) {
    case GridType::player:
        return GridType::enemy;
    case GridType::enemy:
        return GridType::player;
    default:
        return GridType::none; // nothing opposes a cell without a fighter
    }
}

struct Candidate {
    int dr;
    int dc;
    bool straight;
    int lineDistance;
};

Candidate relation(const Grid& actor, const Grid& cell) {
    int dr = cell.x - actor.x;
    int dc = cell.y - actor.y;
    // True when exactly one offset is non-zero, which rules out diagonals and the actor's own
    // cell. Offsets (0,2) are straight; (1,1) is not, though both have lineDistance 2.
    bool straight = (dr == 0) != (dc == 0);
    return {dr, dc, straight, std::abs(dr) + std::abs(dc)};
}

} // namespace

GridList GridsCtrl::reachArea(const Card& card, const Grid& curGrid) const {
    GridType opposing = opposingType(curGrid.gridTypee);
    // The test for none matters: without it, an acting cell with no fighter would treat the empty
    // cells as opponents.
    auto holdsOpponent = [&](const Grid& g) { return opposing != GridType::none && g.gridTypee == opposing; };
    auto isEmpty = [](const Grid* g) { return g && g->gridTypee == GridType::none; };
    // Each case below has its own comparison with d; card.operation is not read here, so changing
    // it alone leaves the area as it is.
    int d = card.distance;
    GridList area;
    for (const GridList& row : gridList) {
        for (const engine::Ref<Grid>& ref : row) {
            const Grid& cell = *ref;
            Candidate c = relation(curGrid, cell);
            bool own = c.dr == 0 && c.dc == 0;
            bool take = false;
            switch (card.card) {
            case CardEnum::Jump_Kick:
                // The halved sums give the cell in the middle. With distance 2, an actor in column
                // 1 and a target in column 3 need column 2 to be empty.
                take = c.straight && c.lineDistance == d && holdsOpponent(cell) &&
                       isEmpty(GetGrid((curGrid.x + cell.x) / 2, (curGrid.y + cell.y) / 2));
                break;
            case CardEnum::Throwing_Knife:
                // Here d is a minimum, so the reach runs to the end of the row or column until
                // something stands in between.
                take = c.straight && c.lineDistance >= d && holdsOpponent(cell) && !hasOtherBetweenGrids(curGrid, cell);
                break;
            case CardEnum::Dash:
                // hasOtherBetweenGrids leaves out both ends, so the landing cell needs its own
                // check.
                take = c.straight && c.lineDistance <= d && isEmpty(&cell) && !hasOtherBetweenGrids(curGrid, cell);
                break;
            case CardEnum::GrabHead:
                take = c.straight && c.lineDistance == d && holdsOpponent(cell) &&
                       !findGrabHeadBarriarGrid(cell, 1.0f).empty();
                break;
            case CardEnum::Front_Kick:
            case CardEnum::Push:
            case CardEnum::Punch:
                take = c.straight && c.lineDistance == d && holdsOpponent(cell);
                break;
            case CardEnum::Slip: {
                // Each offset must be 0 or exactly d. With d = 1 that is the surrounding ring plus
                // the own cell; with d = 2, offsets (2,0) and (2,2) fit but (1,2) does not. The
                // own cell counts only for the player.
                bool onPattern = (c.dr == 0 || std::abs(c.dr) == d) && (c.dc == 0 || std::abs(c.dc) == d);
                take = onPattern && (own ? curGrid.gridTypee == GridType::player : isEmpty(&cell));
                break;
            }
            case CardEnum::XuanFenTui:
                // Bounds each offset separately, so this covers a square with its diagonals, not
                // just straight lines.
                take = !own && std::abs(c.dr) <= d && std::abs(c.dc) <= d && holdsOpponent(cell);
                break;
            case CardEnum::XueYao:
                take = own && (curGrid.gridTypee == GridType::player || curGrid.gridTypee == GridType::enemy);
                break;
            case CardEnum::AOE1:
            case CardEnum::AOE2:
                // Takes opponents anywhere in the actor's row or column, whatever the distance and
                // whatever stands between.
                take = c.straight && holdsOpponent(cell);
                break;
            case CardEnum::Move:
                take = c.straight && c.lineDistance == d && isEmpty(&cell);
                break;
            case CardEnum::none:
                break;
            }
            if (take) {
                area.push_back(ref);
            }
        }
    }
    return area;
}

// Replaces the stored list without unmarking its old cells, so endTipArea should run before a new
// area is shown. The returned reference is to tipGridlist itself and changes with it.
const GridList& GridsCtrl::tipArea1(const Card& card, const Grid& curGrid) {
    tipGridlist = reachArea(card, curGrid);
    tipCardType = card.cardType;
    for (const engine::Ref<Grid>& grid : tipGridlist) {
        grid->gridStateFun(GridState::tip);
    }
    return tipGridlist;
}

// Needs the list that tipArea1 stored, so the marks are reset before it is emptied. tipCardType
// keeps its last value.
void GridsCtrl::endTipArea() {
    for (const engine::Ref<Grid>& grid : tipGridlist) {
        if (grid) {
            grid->gridStateFun(GridState::none);
        }
    }
    tipGridlist = GridList{};
}

// Looks strictly between the two cells: columns 1 and 4 check 2 and 3. Cells that share neither
// row nor column give false, so callers must test for a straight line themselves.
bool GridsCtrl::hasOtherBetweenGrids(const Grid& curGrid, const Grid& targetGrid) const {
    auto occupied = [this](int row, int column) {
        const Grid* g = GetGrid(row, column);
        return g && g->gridTypee != GridType::none;
    };
    if (curGrid.x == targetGrid.x) {
        for (int c = std::min(curGrid.y, targetGrid.y) + 1; c < std::max(curGrid.y, targetGrid.y); ++c) {
            if (occupied(curGrid.x, c)) {
                return true;
            }
        }
    } else if (curGrid.y == targetGrid.y) {
        for (int r = std::min(curGrid.x, targetGrid.x) + 1; r < std::max(curGrid.x, targetGrid.x); ++r) {
            if (occupied(r, curGrid.y)) {
                return true;
            }
        }
    }
    return false;
}

GridList GridsCtrl::findGrabHeadBarriarGrid(const Grid& targetGrid, float distance) const {
    // The tolerance allows for a float distance against whole cell steps; a distance of 1.0
    // matches differences of 1 and -1.
    auto near = [distance](int difference) { return std::fabs(std::abs(difference) - distance) <= 0.1f; };
    GridList found;
    for (const engine::Ref<Grid>& barrier : barriarGrids) {
        bool sameRow = barrier->x == targetGrid.x && near(barrier->y - targetGrid.y);
        bool sameColumn = barrier->y == targetGrid.y && near(barrier->x - targetGrid.x);
        if ((sameRow || sameColumn) && std::find(found.begin(), found.end(), barrier) == found.end()) {
            found.push_back(barrier);
        }
    }
    return found;
}

mDirection GridsCtrl::getGrabHeadDir(const Grid& attackGrid, const Grid& hitGrid, const Grid& barriarGrid) const {
    int ra = attackGrid.x, ca = attackGrid.y;
    int rh = hitGrid.x, ch = hitGrid.y;
    int rb = barriarGrid.x, cb = barriarGrid.y;
    if ((ra == rh && rh == rb) || (ca == ch && ch == cb)) {
        return mDirection::forward;
    }
    if (ra == rh) {
        // Sides are seen from the attacker facing the target. Attacker (2,1), target (2,2) and
        // barrier (3,2) give right; a barrier at (1,2) gives left. Attacking from the other side
        // swaps them.
        bool right = ca < ch ? rb >= ra : rb < ra;
        return right ? mDirection::right : mDirection::left;
    }
    if (ca == ch) {
        bool right = ra < rh ? cb < ca : cb >= ca;
        return right ? mDirection::right : mDirection::left;
    }
    return mDirection::none;
}

mDirection GridsCtrl::getGrabHeadDir(const Grid& attackGrid, const Grid& hitGrid) const {
    GridList barriers = findGrabHeadBarriarGrid(hitGrid, 1.0f);
    // When several barriers touch the target, the first in barriarGrids order decides the
    // direction.
    return barriers.empty() ? mDirection::none : getGrabHeadDir(attackGrid, hitGrid, *barriers.front());
}
