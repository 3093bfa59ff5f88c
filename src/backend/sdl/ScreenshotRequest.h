#pragma once

#include <cstdint>
#include <filesystem>

namespace backend::sdl {

// A picture of frame `frame` (counted from 1, as Time::frameCount counts) to be written to `file`.
struct ScreenshotRequest {
    std::filesystem::path file;
    std::int64_t frame = 1;
};

} // namespace backend::sdl
