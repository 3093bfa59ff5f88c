/*
 * Works the tools demo through clicks, keys and its own tour, and checks the markers, the counted
 * steps, the frame-rate readout and the links to other demos. The constructor opens the scene and
 * keeps its key handler, through which the tests reach the cursor and the counters.
 */
#include "engine/input/Gestures.h"
#include "engine/ui/UiSystem.h"
#include "scenes/SceneListFixture.h"
#include "scenes/tools/ToolsDemoKeys.h"
#include "tools/AnimationEventManager.h"
#include "tools/CursorManager.h"

#include <gtest/gtest.h>

namespace {

using scenes::toolsDemo::ToolsDemoKeys;

class ToolsDemo : public testing_support::SceneListFixture {
protected:
    ToolsDemo() {
        open("ToolsDemo");
        keys = engine::GameObject::find("ToolsDemo")->getComponent<ToolsDemoKeys>();
    }
    // The event table is static, so handlers left by this scene would still be there for the next
    // test.
    ~ToolsDemo() override { AnimationEventManager::eventDic.clear(); }

    CursorManager& cursor() { return *keys->cursor.get(); }
    // Spreads the clicks so that no two share a spot: k = 0 lands at (400, 250) and k = 4 at (640,
    // 260).
    void clickGround(int k) { click({400.0f + 60.0f * static_cast<float>(k), 250.0f + 10.0f * static_cast<float>(k % 3)}); }

    ToolsDemoKeys* keys = nullptr;
};

TEST_F(ToolsDemo, ClicksSetMarkersOnTheGroundAndAFullSetLosesItsOldest) {
    for (int k = 0; k < 5; ++k) {
        clickGround(k);
    }
    EXPECT_EQ(cursor().activeMarkers.size(), 4u); // the fifth filled the set, so the oldest went
    // Marker names count from 1, so the fifth click, k = 4, made this one.
    EXPECT_EQ(cursor().activeMarkers.back()->name(), "ClickMarker.5");
    EXPECT_NEAR(cursor().activeMarkers.back()->transform()->position().y, 0.0f, 1e-4f);
}

TEST_F(ToolsDemo, WithOTheFullSetStaysAndClicksSetNoMore) {
    press(engine::KeyCode::O);
    for (int k = 0; k < 7; ++k) {
        clickGround(k);
    }
    // Five markers stay although seven clicks were made; the click count below shows that the last
    // two did arrive.
    EXPECT_EQ(cursor().activeMarkers.size(), 5u);
    EXPECT_EQ(keys->clicks, 7);
}

TEST_F(ToolsDemo, TheHerosStepsReachTheDemoThroughTheEventRouter) {
    seconds(2.05);
    EXPECT_EQ(keys->steps, 4);
}

TEST_F(ToolsDemo, TheFrameRateReadoutSitsInTheTopLeftCorner) {
    seconds(2.0);
    std::vector<engine::UiDrawItem> drawn;
    engine::UiSystem::current().buildDrawList(drawn);
    ASSERT_FALSE(drawn.empty());
    // The last item in the draw list is drawn on top of the others.
    const engine::UiDrawItem& readout = drawn.back();
    ASSERT_FALSE(readout.runs.empty());
    // One frame at 60 a second lasts 1000 / 60, or 16.7 ms.
    EXPECT_EQ(readout.runs.front().text, "16.7 ms (60 fps)");
    // Screen y grows upwards, so the top edge is at 720 and not at 0.
    EXPECT_FLOAT_EQ(readout.bounds().yMax(), 720.0f);
    EXPECT_FLOAT_EQ(readout.bounds().xMin(), 0.0f);
}

TEST_F(ToolsDemo, TheSwitchTurnsTheGesturesUiCompatibilityOff) {
    // Checks the starting state, so that the click below is known to have changed it.
    ASSERT_TRUE(engine::Gestures::uiCompatibility());
    clickWidget("UICompatibility");
    EXPECT_FALSE(engine::Gestures::uiCompatibility());
}

TEST_F(ToolsDemo, TheButtonsLoadTheOtherDemos) {
    clickWidget("CurveDemoButton");
    EXPECT_EQ(activeScene(), "CurveDemo");
}

TEST_F(ToolsDemo, ItsTourReportsWhatHappened) {
    scenes::startAutoPlayer();
    seconds(6.5);
    EXPECT_NE(report().find("8 clicks"), std::string::npos) << report();
    EXPECT_NE(report().find("1 swipes seen"), std::string::npos) << report();
    EXPECT_NE(report().find("frame-rate readout at 16.7 ms"), std::string::npos) << report();
}

} // namespace
