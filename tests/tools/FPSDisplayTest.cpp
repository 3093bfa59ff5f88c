/*
 * Reads the frame rate label back from the UI draw list, checking its text after steady frames and
 * its layout at two screen sizes.
 */
#include "tools/FPSDisplay.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

class FrameRateReadout : public testing_support::RuntimeFixture {
protected:
    explicit FrameRateReadout(engine::RuntimeOptions options = {}) : RuntimeFixture(std::move(options)) {
        loadScene("Readout", [] { engine::GameObject::create("FPS")->addComponent<FPSDisplay>(); });
    }
    // The readout's label as this frame draws it.
    engine::UiDrawItem label() {
        // Emptied first, so that the count below is of this frame's items alone.
        drawn.clear();
        engine::UiSystem::current().buildDrawList(drawn);
        EXPECT_EQ(drawn.size(), 1u);
        return drawn.empty() ? engine::UiDrawItem{} : drawn.back();
    }
    std::string text() {
        engine::UiDrawItem item = label();
        return item.runs.empty() ? "" : item.runs.front().text;
    }

    std::vector<engine::UiDrawItem> drawn;
};

TEST_F(FrameRateReadout, AtASteadyTwentyMillisecondsItSettlesOnFiftyFramesPerSecond) {
    step(10, 0.02);
    // Fits an average that starts at 0 and moves a tenth of the way to each frame's time: 0.02 *
    // (1 - 0.9^10) = 0.01303 s, or 76.8 fps.
    EXPECT_EQ(text(), "13.0 ms (77 fps)");
    step(90, 0.02);
    EXPECT_EQ(text(), "20.0 ms (50 fps)");
}

TEST_F(FrameRateReadout, TheLabelSitsTopLeftInDarkBlueSizedByTheScreenHeight) {
    step(1, 1.0 / 60.0);
    engine::UiDrawItem item = label();
    EXPECT_EQ(item.fontSize, 36);
    EXPECT_EQ(item.color, engine::Color(0.0f, 0.0f, 0.5f, 1.0f));
    EXPECT_EQ(item.alignment, engine::TextAnchor::UpperLeft);
    // y is measured from the bottom: 720 * 2 / 100 = 14, and 720 - 14 = 706.
    EXPECT_EQ(item.bounds(), engine::Rect(0.0f, 706.0f, 1280.0f, 14.0f));
}

class SmallScreenReadout : public FrameRateReadout {
protected:
    SmallScreenReadout() : FrameRateReadout(smallScreen()) {}
    // Static because it runs before the base class has been constructed.
    static engine::RuntimeOptions smallScreen() {
        engine::RuntimeOptions options;
        options.screenWidth = 800;
        options.screenHeight = 450;
        return options;
    }
};

TEST_F(SmallScreenReadout, TheSizesUseWholeNumberDivision) {
    step();
    engine::UiDrawItem item = label();
    // 450 / 20 is 22.5, cut to 22. The height is 450 * 2 / 100 = 9; dividing before multiplying
    // would give 8.
    EXPECT_EQ(item.fontSize, 22);
    EXPECT_EQ(item.bounds(), engine::Rect(0.0f, 441.0f, 800.0f, 9.0f));
}

} // namespace
