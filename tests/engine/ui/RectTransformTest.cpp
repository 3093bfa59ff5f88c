/*
 * Checks how anchors, pivot, size delta and anchored position combine into a screen rectangle.
 * Most tests hang widgets on a centred panel, change one property of the widget, its parent or the
 * screen, and compare screenRect() with pixel values. Changes to a RectTransform are read back at
 * once, without a step; a new screen size needs the frame that resizeScreen() runs.
 */
#include "engine/ui/RectTransform.h"

#include "engine/platform/Application.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using testing_support::expectRect;

namespace {

class RectTransforms : public testing_support::UiFixture {
protected:
    // A 400 x 300 panel in the middle of the screen.
    RectTransform* panel() {
        // Anchors and pivot keep their defaults, which the tests rely on to centre the panel: its
        // bottom-left corner is (640 - 200, 360 - 150) = (440, 210).
        RectTransform* rect = rectOf(GameObject::createWith<RectTransform>("Panel"));
        rect->setParent(canvasObject->transform(), false);
        rect->setSizeDelta({400, 300});
        return rect;
    }
};

} // namespace

TEST_F(RectTransforms, TheCanvasCoversTheScreenSoWorldPositionsAreScreenPixels) {
    expectRect(rectOf(canvasObject)->screenRect(), {0, 0, 1280, 720});
    RectTransform* centred = panel();
    EXPECT_TRUE(centred->position() == Vector3(640, 360, 0));
    expectRect(centred->screenRect(), {440, 210, 400, 300});
}

TEST_F(RectTransforms, AWidgetAnchoredBottomLeftSitsInThatCorner) {
    RectTransform* box = panel();
    RectTransform* corner = widget("Corner", {10, 20, 50, 40}, box);
    expectRect(corner->screenRect(), {450, 230, 50, 40});

    // Centre pivot: the anchored position now places the centre.
    corner->setPivot({0.5f, 0.5f});
    expectRect(corner->screenRect(), {450 - 25, 230 - 20, 50, 40});
    // Changing the pivot moves the rectangle and leaves the anchored position alone, so code that
    // swaps pivots must expect the widget to shift.
    EXPECT_TRUE(corner->anchoredPosition() == Vector2(10, 20));
}

TEST_F(RectTransforms, AStretchedWidgetFillsItsParentWithinItsMargins) {
    RectTransform* box = panel();
    RectTransform* fill = widget("Fill", {0, 0, 0, 0}, box);
    // Between spread anchors the size delta is added to the parent's size instead of being the
    // size: 0 gives 400 wide, and -20 gives 380.
    fill->setAnchors({0, 0}, {1, 1});
    fill->setPivot({0.5f, 0.5f});
    fill->setSizeDelta({0, 0});
    fill->setAnchoredPosition({0, 0});
    expectRect(fill->screenRect(), box->screenRect());
    EXPECT_FLOAT_EQ(fill->rect().width, 400);

    fill->setSizeDelta({-20, -10}); // 10 px in from the sides, 5 px from top and bottom
    expectRect(fill->screenRect(), {450, 215, 380, 290});
}

TEST_F(RectTransforms, ChangingTheParentRectangleKeepsChildrenOnTheirAnchors) {
    RectTransform* box = panel();
    RectTransform* topRight = widget("TopRight", {0, 0, 20, 20}, box);
    topRight->setAnchors({1, 1}, {1, 1});
    topRight->setPivot({1, 1});
    topRight->setAnchoredPosition({-5, -5});
    RectTransform* stretched = widget("Stretched", {0, 0, 0, 0}, box);
    stretched->setAnchors({0, 0}, {1, 1});
    stretched->setSizeDelta({0, 0});
    stretched->setAnchoredPosition({0, 0});

    // The panel grows about its centre, so its top-right corner moves from (840, 510) to (940,
    // 560). The children are not touched again and must follow by their anchors.
    box->setSizeDelta({600, 400});

    expectRect(box->screenRect(), {340, 160, 600, 400});
    // The 25 is the 5 pixel inset plus the widget's own 20 pixels, as its pivot is its top-right
    // corner.
    expectRect(topRight->screenRect(), {340 + 600 - 25, 160 + 400 - 25, 20, 20});
    expectRect(stretched->screenRect(), box->screenRect());
}

TEST_F(RectTransforms, AResizedScreenMovesAndStretchesTheAnchoredWidgets) {
    RectTransform* topRight = widget("Coins", {0, 0, 100, 50});
    topRight->setAnchors({1, 1}, {1, 1});
    topRight->setPivot({1, 1});
    topRight->setAnchoredPosition({0, 0});

    resizeScreen(1080, 2340);

    EXPECT_EQ(Screen::width(), 1080);
    expectRect(rectOf(canvasObject)->screenRect(), {0, 0, 1080, 2340});
    // 1080 - 100 and 2340 - 50: the size stays and the corner is followed.
    expectRect(topRight->screenRect(), {980, 2290, 100, 50});
}

TEST_F(RectTransforms, SettingTheWorldPositionMovesTheAnchoredPositionAlong) {
    RectTransform* box = panel();
    RectTransform* card = widget("Card", {0, 0, 80, 120}, box);
    card->setPivot({0.5f, 0.5f});

    card->setPosition({500, 400, 0});

    // Anchored at the panel's bottom-left corner, (440, 210) on the screen.
    EXPECT_TRUE(card->anchoredPosition() == Vector2(60, 190));
    expectRect(card->screenRect(), {460, 340, 80, 120});

    // A child keeps its offset from the moved card.
    RectTransform* label = widget("Label", {0, 0, 10, 10}, card);
    // The label's anchor and pivot are both bottom-left, so it sits at the card's corner, (500 -
    // 40, 400 - 60), not at the card's pivot.
    EXPECT_TRUE(label->position() == Vector3(460, 340, 0));
}

TEST_F(RectTransforms, TurnedAndScaledWidgetsReportTheirWorldCorners) {
    RectTransform* arrow = panel();
    arrow->setSizeDelta({100, 20});
    arrow->setLocalEulerAngles({0, 0, 90});
    arrow->setLocalScale({2, 2, 1});
    // Scaling takes the bottom-left corner to (-100, -20) from the centre, and the quarter turn
    // takes that to (20, -100), hence x = 640 + 20.
    auto corners = arrow->worldCorners();
    // Turned a quarter about the pivot (the centre) and doubled: 40 wide and 200 tall.
    expectRect(arrow->screenRect(), {640 - 20, 360 - 100, 40, 200});
    EXPECT_NEAR(corners[0].x, 660, 1e-3f); // the bottom-left corner has swung to the right
}
