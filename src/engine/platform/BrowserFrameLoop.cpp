#include "engine/platform/BrowserFrameLoop.h"

#include <emscripten/emscripten.h>
#include <memory>

namespace engine {
namespace {

struct BrowserLoop {
    Runtime* runtime;
    Backend* backend;
    std::optional<std::int64_t> maxFrames;
    std::function<void(std::int64_t)> finished;
    std::int64_t frames = 0;
};

void browserFrame(void* state) {
    auto* loop = static_cast<BrowserLoop*>(state);
    bool goOn = (!loop->maxFrames || loop->frames < *loop->maxFrames) &&
                runOneFrame(*loop->runtime, *loop->backend, loop->frames);
    goOn = goOn && (!loop->maxFrames || loop->frames < *loop->maxFrames);
    if (!goOn) {
        emscripten_cancel_main_loop();
        std::unique_ptr<BrowserLoop> ended(loop);
        ended->finished(ended->frames);
    }
}

} // namespace

void startBrowserFrameLoop(Runtime& runtime, Backend& backend, std::optional<std::int64_t> maxFrames,
                           std::function<void(std::int64_t frames)> finished) {
    attachBackend(runtime, backend);
    auto* loop = new BrowserLoop{&runtime, &backend, maxFrames, std::move(finished)};
    // 0 frames a second: the browser's animation frames set the pace. The call returns at once
    // (no simulated endless loop), so the caller's frame of the stack ends normally.
    emscripten_set_main_loop_arg(&browserFrame, loop, 0, 0);
}

} // namespace engine
