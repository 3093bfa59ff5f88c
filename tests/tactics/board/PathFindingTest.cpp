/*
 * Checks the board's walks by laying out fighters and walls and comparing the route as text, start
 * first. walk goes through findViableWay1, which is given only the two ends, while some tests call
 * findViableWay with a chosen first step to force a tie or a dead end.
 */
#include "tactics/board/BoardFixture.h"

namespace {

class PathFinding : public testing_support::BoardFixture {
protected:
    std::string walk(int sr, int sc, int er, int ec) { return cells(board->findViableWay1(at(sr, sc), at(er, ec))); }
};

} // namespace

TEST_F(PathFinding, AWalkEndsNextToTheTargetNotOnIt) {
    makeBoard(4, 4);
    put(0, 0, GridType::enemy);
    put(3, 0, GridType::player);
    EXPECT_EQ(walk(0, 0, 3, 0), "[0,0][1,0][2,0]");
}

// [0,0] already touches [0,1], yet the walk goes on until another cell, [1,1], is next to the
// target.
TEST_F(PathFinding, TheStartIsNotCheckedForBeingNextToTheTarget) {
    makeBoard(4, 4);
    put(0, 0, GridType::enemy);
    put(0, 1, GridType::player);
    EXPECT_EQ(walk(0, 0, 0, 1), "[0,0][1,0][1,1]");
}

TEST_F(PathFinding, ABoxedInStartOrTargetGivesNoWalk) {
    makeBoard(4, 4);
    put(0, 0, GridType::enemy);
    barrier(0, 1);
    barrier(1, 0);
    put(3, 3, GridType::player);
    EXPECT_EQ(walk(0, 0, 3, 3), "");

    makeBoard(4, 4);
    put(0, 0, GridType::enemy);
    put(3, 3, GridType::player);
    barrier(2, 3);
    barrier(3, 2);
    barrier(2, 2); // the cells next to the target are all walls
    EXPECT_EQ(walk(0, 0, 3, 3), "");
}

TEST_F(PathFinding, TiesKeepTheAxisOfThePreviousStep) {
    makeBoard(6, 6);
    put(2, 0, GridType::enemy);
    put(0, 4, GridType::player);
    // From [2,1] (a horizontal step) [1,2] and [2,3] are equally near; the walk keeps going along the row.
    GridList path = board->findViableWay(at(2, 0), at(0, 4), at(2, 1));
    // Each cell takes five characters, so 15 of them compare the first three cells and leave the
    // rest of the route open.
    EXPECT_EQ(cells(path).substr(0, 15), "[2,1][2,2][2,3]");
}

TEST_F(PathFinding, ADeadEndIsBackedOutOfAndLeftOutOfThePath) {
    makeBoard(4, 4);
    put(0, 0, GridType::enemy);
    put(3, 3, GridType::player);
    barrier(1, 1);
    // Counted in row and column steps, [0,3] and [1,2] are both three away from [3,3], so the tie
    // rule prefers the corner first.
    barrier(1, 3);
    // Along row 0 the walk is lured into the corner [0,3], backs out and goes down instead.
    EXPECT_EQ(cells(board->findViableWay(at(0, 0), at(3, 3), at(0, 1))), "[0,1][0,2][1,2][2,2][3,2]");
}

TEST_F(PathFinding, AWalkWithNoWayOnShrinksBackToItsFirstCell) {
    makeBoard(4, 4);
    put(0, 0, GridType::enemy);
    put(3, 3, GridType::player);
    barrier(1, 1);
    barrier(1, 2);
    barrier(1, 3);
    EXPECT_EQ(cells(board->findViableWay(at(0, 0), at(3, 3), at(0, 1))), "[0,1]");
    // Without a forced first step the same board does have a route, down column 0 and along row 3.
    EXPECT_EQ(walk(0, 0, 3, 3), "[0,0][1,0][2,0][3,0][3,1][3,2]");
}

TEST_F(PathFinding, TurnsAreCountedAndTheStartIsPutInFront) {
    makeBoard(4, 4);
    // The route turns once, from row 0 down into column 2. getDirCount also changes the list it is
    // given, so the start shows up in the second check.
    GridList list{&at(0, 1), &at(0, 2), &at(1, 2)};
    EXPECT_EQ(GridsCtrl::getDirCount(list, at(0, 0)), 1);
    EXPECT_EQ(cells(list), "[0,0][0,1][0,2][1,2]");
}
