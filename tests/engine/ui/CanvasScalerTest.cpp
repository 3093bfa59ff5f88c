/*
 * Resizes the screen and checks that a scaled canvas is measured in reference pixels while still
 * covering the screen, so widgets shrink or grow with it. The scale factor is checked on its own
 * first; the fixture then adds a scaler to the canvas, and drawing rectangles and raycasts are
 * compared in screen pixels.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using testing_support::expectRect;

namespace {

class CanvasScaling : public testing_support::UiFixture {
protected:
    // The reference size is left at its default, which the tests below take to be 1280 x 720.
    CanvasScaling() { canvasObject->addComponent<CanvasScaler>(); }

    // A 200 x 100 button pinned 10 reference pixels in from the top-right corner.
    RectTransform* cornerButton() {
        RectTransform* rect = imageWidget("Corner", {0, 0, 200, 100});
        rect->setAnchors({1, 1}, {1, 1});
        // With the pivot in the same corner as the anchors, the anchored position is the plain gap
        // between the two corners.
        rect->setPivot({1, 1});
        rect->setAnchoredPosition({-10, -10});
        rect->gameObject()->addComponent<Button>();
        return rect;
    }
};

} // namespace

TEST(CanvasScaleFactor, IsTheSmallerRatioOfScreenToReferenceAndOneWithoutEither) {
    const Vector2 reference{1280, 720};
    struct Case {
        Vector2 screen;
        float factor;
    };
    for (const Case& c : {Case{{1280, 720}, 1.0f}, Case{{1920, 1080}, 1.5f}, Case{{800, 450}, 0.625f},
                          Case{{720, 1280}, 0.5625f}, Case{{2560, 720}, 1.0f}, Case{{0, 720}, 1.0f}}) {
        EXPECT_FLOAT_EQ(CanvasScaler::scaleFactorFor(c.screen, reference), c.factor) << c.screen.x << "x" << c.screen.y;
    }
    EXPECT_FLOAT_EQ(CanvasScaler::scaleFactorFor({800, 450}, {0, 0}), 1.0f);
}

TEST_F(CanvasScaling, TheCanvasMeasuresTheScreenInReferencePixelsAndCoversItExactly) {
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{800, 450}, std::pair{720, 1280}}) {
        resizeScreen(width, height);
        float scale = CanvasScaler::scaleFactorFor({float(width), float(height)}, {1280, 720});
        EXPECT_NEAR(rectOf(canvasObject)->rect().width, width / scale, 1e-2f);
        expectRect(rectOf(canvasObject)->screenRect(), {0, 0, float(width), float(height)}, 1e-2f);
    }
}

TEST_F(CanvasScaling, AnAnchoredWidgetKeepsItsCornerAndShrinksWithTheScreen) {
    RectTransform* corner = cornerButton();
    resizeScreen(800, 450);
    // The factor is 0.625, so the gap of 10 becomes 6.25 and the size 125 x 62.5.
    expectRect(corner->screenRect(), {800 - 6.25f - 125, 450 - 6.25f - 62.5f, 125, 62.5f}, 1e-2f);
    resizeScreen(720, 1280);
    expectRect(corner->screenRect(), {720 - 5.625f - 112.5f, 1280 - 5.625f - 56.25f, 112.5f, 56.25f}, 1e-2f);
}

TEST_F(CanvasScaling, TouchesHitWidgetsWhereTheyAreDrawn) {
    RectTransform* corner = cornerButton();
    resizeScreen(800, 450);
    EXPECT_EQ(UiSystem::current().raycast(corner->screenRect().center())->gameObject(), corner->gameObject());
    // The button's left edge is at 800 - 131.25 = 668.75, so x = 660 just misses it. At its
    // unscaled size it would reach to 590 and be hit.
    EXPECT_EQ(UiSystem::current().raycast({800 - 140, 450 - 10}), nullptr);
}
