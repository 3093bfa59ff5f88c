/*
 * Drives the runtime one frame at a time: events first, then the step, then the backend's
 * end-of-frame work. The backend must be attached once before the first frame, or its draw is not
 * called.
 */
#include "engine/Runtime.h"
#include "engine/platform/Backend.h"

namespace engine {

void attachBackend(Runtime& runtime, Backend& backend) {
    runtime.addFrameHook(FramePhase::Draw, [&runtime, &backend] { backend.draw(runtime); });
}

bool runOneFrame(Runtime& runtime, Backend& backend, std::int64_t& frames) {
    // A closing backend ends the run before the step, so this frame is not counted.
    if (!backend.pumpEvents(runtime)) {
        return false;
    }
    runtime.step(backend.nextFrameDelta(runtime));
    ++frames;
    backend.frameDone(runtime);
    return !runtime.application().quitRequested;
}

std::int64_t runFrameLoop(Runtime& runtime, Backend& backend, std::optional<std::int64_t> maxFrames) {
    attachBackend(runtime, backend);
    std::int64_t frames = 0;
    while ((!maxFrames || frames < *maxFrames) && runOneFrame(runtime, backend, frames)) {
    }
    return frames;
}

} // namespace engine
