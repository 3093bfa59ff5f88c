/*
 * Checks which cells each kind of card may target from a given cell, and the helpers behind
 * takedowns and blocked lines. The reach comes back from tipArea1 as a list that is compared in
 * order, so these tests fix the order of the cells as well as the choice. The same call also
 * highlights the cells, and endTipArea undoes that.
 */
#include "tactics/board/BoardFixture.h"

namespace {

class ReachAreas : public testing_support::BoardFixture {
protected:
    std::string area(CardEnum kind, int r, int c) {
        // Only the kind varies here; the remaining card values are fillers shared by all the reach
        // tests.
        return cells(board->tipArea1(Card(1, kind, CardType::attack, "", 0, 0), at(r, c)));
    }
};

} // namespace

// The kick lands exactly two cells away, so from [2,2] to [0,2] the halfway cell is [1,2]. An
// enemy there stops it just as a barrier does.
TEST_F(ReachAreas, AJumpKickNeedsAnEmptyCellHalfway) {
    makeBoard(4, 4);
    put(2, 2, GridType::player);
    put(0, 2, GridType::enemy);
    EXPECT_EQ(area(CardEnum::Jump_Kick, 2, 2), "[0,2]");
    put(1, 2, GridType::enemy);
    EXPECT_EQ(area(CardEnum::Jump_Kick, 2, 2), "");
    put(1, 2, GridType::barrier);
    EXPECT_EQ(area(CardEnum::Jump_Kick, 2, 2), "");
}

TEST_F(ReachAreas, AThrowingKnifeNeedsRangeAndAClearLine) {
    makeBoard(4, 4);
    put(0, 0, GridType::player);
    put(0, 3, GridType::enemy);
    EXPECT_EQ(area(CardEnum::Throwing_Knife, 0, 0), "[0,3]");
    put(0, 1, GridType::enemy); // too close itself, and it blocks the far one
    EXPECT_EQ(area(CardEnum::Throwing_Knife, 0, 0), "");
}

// Only straight lines count: [1,1] is missing although it is two steps away. A barrier on [2,3]
// removes that cell and also [2,4] behind it.
TEST_F(ReachAreas, ADashReachesFreeCellsUpToTwoAwayInRowMajorOrder) {
    makeBoard(6, 6);
    put(2, 2, GridType::player);
    EXPECT_EQ(area(CardEnum::Dash, 2, 2), "[0,2][1,2][2,0][2,1][2,3][2,4][3,2][4,2]");
    put(2, 3, GridType::barrier);
    EXPECT_EQ(area(CardEnum::Dash, 2, 2), "[0,2][1,2][2,0][2,1][3,2][4,2]");
}

TEST_F(ReachAreas, ASlipIncludesThePlayersOwnCellButNotAnEnemys) {
    makeBoard(4, 4);
    put(1, 1, GridType::player);
    EXPECT_EQ(area(CardEnum::Slip, 1, 1), "[0,0][0,1][0,2][1,0][1,1][1,2][2,0][2,1][2,2]");
    put(1, 1, GridType::enemy);
    EXPECT_EQ(area(CardEnum::Slip, 1, 1), "[0,0][0,1][0,2][1,0][1,2][2,0][2,1][2,2]");
}

// The barrier on [2,2] is directly below the enemy on [1,2], which makes that one a valid victim;
// [0,1] still has no barrier beside it.
TEST_F(ReachAreas, ATakedownNeedsABarrierNextToTheVictimNotTheBoardEdge) {
    makeBoard(4, 4);
    put(1, 1, GridType::player);
    put(1, 2, GridType::enemy);
    put(0, 1, GridType::enemy); // at the edge, no barrier beside it
    EXPECT_EQ(area(CardEnum::GrabHead, 1, 1), "");
    barrier(2, 2);
    EXPECT_EQ(area(CardEnum::GrabHead, 1, 1), "[1,2]");
}

// [2,4] does not shield [2,5] behind it, unlike with the throwing knife. [4,4] is left out because
// it shares neither row nor column with [2,2].
TEST_F(ReachAreas, AnAreaCardReachesEveryEnemyInLineHoweverFar) {
    makeBoard(6, 6);
    put(2, 2, GridType::player);
    put(2, 5, GridType::enemy);
    put(2, 4, GridType::enemy);
    put(0, 2, GridType::enemy);
    put(4, 4, GridType::enemy);
    EXPECT_EQ(area(CardEnum::AOE1, 2, 2), "[0,2][2,4][2,5]");
}

TEST_F(ReachAreas, HighlightsAreSetAndClearedAndTheListIsReplaced) {
    makeBoard(4, 4);
    put(2, 2, GridType::player);
    GridList kept = board->tipArea1(Card(1, CardEnum::Dash, CardType::move, "", 0, 0), at(2, 2));
    EXPECT_EQ(at(2, 1).gridState, GridState::tip);
    board->endTipArea();
    EXPECT_EQ(at(2, 1).gridState, GridState::none);
    EXPECT_TRUE(board->tipGridlist.empty());
    // The list handed back earlier keeps its cells after the board's own list is emptied.
    EXPECT_FALSE(kept.empty());
}

TEST_F(ReachAreas, TheTakedownDirectionFollowsTheAttackersView) {
    makeBoard(6, 6);
    struct Case {
        int rb, cb;
        mDirection expected;
    };
    // The attacker on [2,2] looks along the row at the victim on [2,3]. A barrier on [2,4] is
    // therefore straight ahead, one on [3,3] to the right and one on [1,3] to the left.
    for (const Case& c : {Case{2, 4, mDirection::forward}, Case{3, 3, mDirection::right}, Case{1, 3, mDirection::left}}) {
        EXPECT_EQ(board->getGrabHeadDir(at(2, 2), at(2, 3), at(c.rb, c.cb)), c.expected) << c.rb << "," << c.cb;
    }
    // This victim stands diagonally from the attacker, so there is no direction to report even
    // with a barrier beside it.
    EXPECT_EQ(board->getGrabHeadDir(at(2, 2), at(3, 3), at(3, 4)), mDirection::none);
}

TEST_F(ReachAreas, BarriersNextToATargetAreFoundOnceInBoardOrder) {
    makeBoard(6, 6);
    barrier(2, 4);
    barrier(1, 3);
    barrier(2, 4); // listed twice by a careless layout
    // The result follows the order in which the barriers were listed; going by rows would put
    // [1,3] first.
    EXPECT_EQ(cells(board->findGrabHeadBarriarGrid(at(2, 3), 1.0f)), "[2,4][1,3]");
}

TEST_F(ReachAreas, NothingStandsBetweenNeighbours) {
    makeBoard(4, 4);
    put(0, 1, GridType::enemy);
    EXPECT_FALSE(board->hasOtherBetweenGrids(at(0, 0), at(0, 1)));
    EXPECT_TRUE(board->hasOtherBetweenGrids(at(0, 0), at(0, 2)));
    // Diagonal cells share no line, so nothing counts as standing between them.
    EXPECT_FALSE(board->hasOtherBetweenGrids(at(0, 0), at(1, 1)));
}
