/*
 * Lays cards out under a GridLayoutGroup and reads back where they land on the screen. The fixture
 * makes a row with four cards; a test then changes the grid or its children, runs step() and
 * compares screen positions. Expected numbers follow from the block of cells being centred on the
 * row's middle, (640, 360), except in the wrapping test, which starts at the top left.
 */
#include "engine/scene/Instantiate.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiTestSupport.h"

#include <vector>

using namespace engine;

namespace {

// A hand row as the card game has it: 800 x 200 in the middle of the screen, one row of
// 100 x 150 cells, centred.
class GridLayouts : public testing_support::UiFixture {
protected:
    GridLayouts() {
        row = widget("Row", {240, 260, 800, 200});
        grid = row->gameObject()->addComponent<GridLayoutGroup>();
        grid->setCellSize({100, 150});
        grid->setConstraint(GridLayoutGroup::Constraint::FixedRowCount, 1);
        grid->setChildAlignment(TextAnchor::MiddleCenter);
        for (int i = 0; i < 4; ++i) {
            cards.push_back(widget("Card" + std::to_string(i), {0, 0, 10, 10}, row));
            cards.back()->setPivot({0.5f, 0.5f});
        }
    }

    // Results follow the order in which the cards were made, not their present sibling order.
    std::vector<float> centresX() const {
        std::vector<float> xs;
        for (RectTransform* card : cards) {
            xs.push_back(card->screenRect().center().x);
        }
        return xs;
    }

    RectTransform* row = nullptr;
    GridLayoutGroup* grid = nullptr;
    std::vector<RectTransform*> cards;
};

void expectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    // ASSERT_EQ leaves just this helper on a size mismatch, which keeps the loop from indexing
    // past the end of `expected`.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "at " << i;
    }
}

} // namespace

TEST_F(GridLayouts, CellsSitInChildOrderWithTheirSpacingAndAlignment) {
    struct Case {
        float spacing;
        std::vector<float> centres;
    };
    // Block width 4 x 100 + 3 x spacing, centred on x = 640.
    const Case cases[] = {{0, {490, 590, 690, 790}}, {20, {460, 580, 700, 820}}, {-80, {610, 630, 650, 670}}};
    // One grid goes through all the cases, so each must replace the layout before it. With -80 the
    // block is 400 - 240 = 160 wide and starts at 560, giving a first centre of 610 and steps of
    // 20.
    for (const Case& c : cases) {
        grid->setSpacing({c.spacing, 0});
        step();
        SCOPED_TRACE(c.spacing);
        expectNear(centresX(), c.centres);
        EXPECT_NEAR(cards[0]->screenRect().center().y, 360, 1e-3f);
        EXPECT_TRUE(cards[0]->sizeDelta() == Vector2(100, 150));
    }
}

TEST_F(GridLayouts, FlexibleGridsWrapIntoRowsFromTheTopLeft) {
    grid->setConstraint(GridLayoutGroup::Constraint::Flexible);
    grid->setChildAlignment(TextAnchor::UpperLeft);
    grid->setCellSize({300, 80});
    grid->setSpacing({10, 5});
    // With two columns the fifth card opens a third row, two steps of 80 + 5 below the first.
    cards.push_back(widget("Card4", {0, 0, 10, 10}, row));
    step();
    // (800 + 10) / 310: two columns; rows go down from the top edge at y = 460.
    Rect first = cards[0]->screenRect();
    EXPECT_NEAR(first.x, 240, 1e-3f);
    EXPECT_NEAR(first.yMax(), 460, 1e-3f);
    EXPECT_NEAR(cards[1]->screenRect().x, 550, 1e-3f);
    EXPECT_NEAR(cards[2]->screenRect().x, 240, 1e-3f);
    EXPECT_NEAR(cards[2]->screenRect().yMax(), 460 - 85, 1e-3f);
    EXPECT_NEAR(cards[4]->screenRect().yMax(), 460 - 170, 1e-3f);
}

TEST_F(GridLayouts, InactiveChildrenTakeNoCellAndSiblingOrderPicksTheCell) {
    step();
    float firstSlot = cards[0]->screenRect().center().x;
    cards[0]->gameObject()->setActive(false);
    // The order is now 3, 1, 2: a 300 wide block from 490, with centres 540, 640 and 740.
    cards[3]->setSiblingIndex(0);
    step();
    EXPECT_NEAR(cards[3]->screenRect().center().x, 540, 1e-3f); // three cards, centred
    EXPECT_NEAR(cards[1]->screenRect().center().x, 640, 1e-3f);
    EXPECT_NE(cards[3]->screenRect().center().x, firstSlot);
}

TEST_F(GridLayouts, ADisabledLayoutLeavesChildrenWhereTheyAreUntilEnabledAgain) {
    step();
    Vector3 slot = cards[2]->position();
    grid->setEnabled(false);
    cards[2]->setPosition({100, 100, 0});
    cards[2]->setAsLastSibling();
    // Were the grid still at work, this spacing would move the first card from 490 to 610.
    grid->setSpacing({-80, 0});
    step(3);
    EXPECT_TRUE(cards[2]->position() == Vector3(100, 100, 0));
    EXPECT_NEAR(cards[0]->screenRect().center().x, 490, 1e-3f);

    // Undoes setAsLastSibling(), so that the third cell belongs to this card again.
    cards[2]->setSiblingIndex(2);
    grid->setEnabled(true);
    grid->setSpacing({0, 0});
    step();
    EXPECT_TRUE(cards[2]->position() == slot);
}

TEST_F(GridLayouts, ANewChildFromATemplateJoinsTheRowAtTheNextLayout) {
    step();
    GameObject* copy = instantiate(*cards[0]->gameObject(), row);
    step();
    // Five cells span 390 to 890, and the copy takes the last one.
    expectNear({cards[0]->screenRect().center().x, rectOf(copy)->screenRect().center().x}, {440, 840});
}
