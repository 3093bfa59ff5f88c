#pragma once

#include "backend/sdl/ScreenshotRequest.h"

#include <SDL.h>
#include <cstdint>
#include <optional>
#include <string>

namespace backend::sdl {

// Takes the requested screenshot once its frame has been drawn.
class Screenshotter {
public:
    explicit Screenshotter(std::optional<ScreenshotRequest> request) : request_(std::move(request)) {}

    bool due(std::int64_t frame) const { return request_ && !done_ && frame == request_->frame; }
    // Reads what the renderer has drawn and writes it as a PNG.
    void take(SDL_Renderer* renderer);
    // Gives up on the screenshot for `reason`.
    void fail(std::string reason);

    bool requested() const { return request_.has_value(); }
    bool taken() const { return done_ && !error_; }
    // Why it failed, or why it was not taken at all; nothing when all is well.
    std::optional<std::string> problem() const;

private:
    std::optional<ScreenshotRequest> request_;
    bool done_ = false;
    std::optional<std::string> error_;
};

} // namespace backend::sdl
