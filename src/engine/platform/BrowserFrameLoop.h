#pragma once

#include "engine/platform/Backend.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

// The web build's frame loop: the browser calls one frame per animation frame and the page
// stays responsive between them (nothing ever blocks it). Returns at once; once the game quits,
// the backend is closed or `maxFrames` frames have run, the loop stops and `finished` is called
// with the number of frames run. The runtime and the backend must live until then.
void startBrowserFrameLoop(Runtime& runtime, Backend& backend, std::optional<std::int64_t> maxFrames,
                           std::function<void(std::int64_t frames)> finished);

} // namespace engine
