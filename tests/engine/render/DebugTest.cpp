/*
 * Checks how long debug lines stay visible. A hook in the Draw phase notes the line count once a
 * frame, so each expected list reads as a timeline of frames.
 */
#include "engine/render/Debug.h"

#include "engine/time/Clock.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

// Records how many debug lines each frame's drawing phase sees.
class DebugDrawing : public testing_support::RuntimeFixture {
protected:
    DebugDrawing() {
        runtime().addFrameHook(FramePhase::Draw, [this] { drawn.push_back(Debug::lines().size()); });
    }
    std::vector<std::size_t> drawn;
};

} // namespace

TEST_F(DebugDrawing, ALineWithoutDurationIsDrawnInOneFrameOnly) {
    runtime().addFrameHook(FramePhase::BeforeRoutines, [] {
        // This phase runs before Draw, so the line is counted in the same frame.
        if (Time::frameCount() == 2) {
            Debug::drawLine({0, 0, 0}, {1, 0, 0}, Color::red());
        }
    });
    step(3);
    EXPECT_EQ(drawn, (std::vector<std::size_t>{0, 1, 0}));
}

TEST_F(DebugDrawing, ALineLastsItsDurationInRealTimeWhateverTheTimeScale) {
    Time::setTimeScale(0.05f);
    step();
    Debug::drawLine({0, 0, 0}, {0, 1, 0}, Color::white(), 0.09f);
    drawn.clear();
    step(8, 0.025);
    // Frames of 0.025 s show it at 0.025, 0.05 and 0.075 s, and 0.1 s is past 0.09; scaled time
    // would keep it for some 72 frames.
    EXPECT_EQ(drawn, (std::vector<std::size_t>{1, 1, 1, 0, 0, 0, 0, 0}));
    Debug::drawLine({1, 2, 3}, {4, 5, 6}, Color::yellow(), 1.0f);
    DebugLine line = Debug::lines().front();
    EXPECT_TRUE(line.to == Vector3(4, 5, 6));
    EXPECT_EQ(line.color, Color::yellow());
}

TEST_F(DebugDrawing, HiddenLinesAreNotDrawnButStillExpireOnTime) {
    Debug::drawLine({0, 0, 0}, {1, 0, 0}, Color::red(), 0.05f);
    Debug::setLinesShown(false);
    step(2);
    Debug::setLinesShown(true);
    step(2);
    EXPECT_EQ(drawn, (std::vector<std::size_t>{0, 0, 1, 0}));
    EXPECT_TRUE(Debug::linesShown());
}
