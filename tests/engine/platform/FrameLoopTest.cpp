#include "engine/platform/Application.h"
#include "engine/platform/Backend.h"
#include "engine/time/Clock.h"
#include "support/RuntimeFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// A backend that records what the loop asks of it, closes after `openFrames` frames and asks
// the game to quit during frame `quitAt` (0: never).
class RecordingBackend final : public Backend {
public:
    int openFrames = 1000;
    std::int64_t quitAt = 0;
    std::vector<std::string> calls;

    bool pumpEvents(Runtime&) override {
        calls.push_back("pump");
        return openFrames-- > 0;
    }
    double nextFrameDelta(Runtime&) override { return 1.0 / 60.0; }
    void draw(Runtime& runtime) override {
        calls.push_back("draw");
        if (runtime.clock().frameCount() == quitAt) {
            Application::quit();
        }
    }
    void frameDone(Runtime&) override { calls.push_back("done"); }
};

class FrameLoop : public testing_support::RuntimeFixture {};

} // namespace

TEST_F(FrameLoop, OneFrameIsEventsThenTheFrameWithItsDrawingThenItsEnd) {
    RecordingBackend backend;
    attachBackend(runtime(), backend);
    std::int64_t frames = 0;
    EXPECT_TRUE(runOneFrame(runtime(), backend, frames));
    EXPECT_TRUE(runOneFrame(runtime(), backend, frames));
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"pump", "draw", "done", "pump", "draw", "done"}));
}

// How many frames run before the loop ends: a backend that closes ends it before a frame, a quit
// asked for during a frame ends it after that frame, and the frame limit holds otherwise.
struct LoopEnd {
    const char* name;
    int openFrames;
    std::int64_t quitAt;
    std::int64_t framesRun;
};

class FrameLoopEnds : public FrameLoop, public testing::WithParamInterface<LoopEnd> {};

TEST_P(FrameLoopEnds, AfterTheFramesThatRan) {
    RecordingBackend backend;
    backend.openFrames = GetParam().openFrames;
    backend.quitAt = GetParam().quitAt;
    EXPECT_EQ(runFrameLoop(runtime(), backend, 10), GetParam().framesRun);
    EXPECT_EQ(runtime().clock().frameCount(), GetParam().framesRun);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameLoopEnds,
                         testing::Values(LoopEnd{"ClosedAtOnce", 0, 0, 0}, LoopEnd{"ClosedAfterTwo", 2, 0, 2},
                                         LoopEnd{"QuitInTheFirst", 1000, 1, 1},
                                         LoopEnd{"QuitInTheThird", 1000, 3, 3},
                                         LoopEnd{"AtTheLimit", 1000, 0, 10}),
                         [](const auto& info) { return std::string(info.param.name); });
