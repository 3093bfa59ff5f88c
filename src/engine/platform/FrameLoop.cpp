#include "engine/Runtime.h"
#include "engine/platform/Backend.h"

namespace engine {

std::int64_t runFrameLoop(Runtime& runtime, Backend& backend, std::optional<std::int64_t> maxFrames) {
    runtime.addFrameHook(FramePhase::Draw, [&runtime, &backend] { backend.draw(runtime); });
    std::int64_t frames = 0;
    while (!maxFrames || frames < *maxFrames) {
        if (!backend.pumpEvents(runtime)) {
            break;
        }
        runtime.step(backend.nextFrameDelta(runtime));
        ++frames;
        backend.frameDone(runtime);
        if (runtime.application().quitRequested) {
            break;
        }
    }
    return frames;
}

} // namespace engine
